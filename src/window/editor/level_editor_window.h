// LevelEditorWindow: the level editor, a window of its own beside the game's.
// A board to paint on with six tools (a palette and keys), undo and redo of
// every edit, the checks in plain words and the dead squares on the board,
// the live answer of the solver (searched on a worker thread after each pause
// in editing, cancelled by the next edit) with a button that plays its
// solution on the editor's board, title and author, Play, Save into the
// player's own collection, Copy as XSB and Normalise. Its model is the core's
// (editor/): this window turns events into edits and shows what they give.
// The main window opens it (E) and plays what it asks to play; the level
// browser opens it through edit().
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "editor/edited_level.h"
#include "editor/level_checks.h"
#include "editor/level_editor.h"
#include "editor/live_solver.h"
#include "ui/graphics.h"

namespace kratovan {

class EditorBoardView;
class TImageButton;
class ToolPalette;
struct GameState;

class LevelEditorWindow : public QWidget {
  Q_OBJECT

 public:
  // graphics: the game's artwork, which must outlive the editor.
  explicit LevelEditorWindow(const Graphics& graphics, QWidget* parent = nullptr);
  ~LevelEditorWindow() override;

  // The entry point: shows the editor on a copy of start, or on a new level
  // when none is given; sourceCollection names the collection it came from
  // ("" for none), which is never changed: Save adds a new level to the
  // player's own collection. A level shown before stays one undo away.
  void edit(std::optional<EditedLevel> start, const std::string& sourceCollection);

  // The level as it is now (the captions as typed).
  const EditedLevel& level() const { return editor_.level(); }
  // The file Save adds levels to (kOwnCollectionFile unless set).
  void setCollectionFile(const std::string& path) { collectionFile_ = path; }
  const std::string& collectionFile() const { return collectionFile_; }
  // The live search's limits (the tests shorten them).
  void setSolverLimits(const SolverLimits& limits);
  const LiveSolver& liveSolver() const { return *live_; }

  // --- the handlers of the buttons and timers (tests call the timers' own)
  void playClick();
  void saveClick();
  void copyClick();
  void normaliseClick();
  void solutionClick();
  void undoClick();
  void redoClick();
  void newClick();
  // The pause after an edit is over: the live search starts.
  void pauseTimer();
  // A look at the running search.
  void solverTimer();
  // One move of the solution's movie.
  void movieTimer();

 signals:
  // Play: the level's text (UTF-8, one level) to play in the game.
  void playRequested(const QString& levelText);
  // Save added the level as number `number` of the collection file.
  void levelSaved(const QString& file, int number);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPanel(QWidget* panel);
  TImageButton* wordButton(QWidget* parent, const char* name, const QString& word, const QColor& highlight);
  // The level changed: the checks, the board, the buttons, a new live search
  // after the pause.
  void levelEdited();
  void showLevel();
  void showChecks();
  void showAnswer();
  void updateButtons();
  void commitCaptions();
  void stopMovie();
  void tellResult(const QString& text, bool good);
  void strokeBegan(int x, int y, bool erase);
  void strokeMoved(int x, int y);
  void strokeEnded();

  const Graphics& graphics_;
  LevelEditor editor_;
  std::unique_ptr<LiveSolver> live_;
  LevelChecks checks_;
  std::vector<std::uint8_t> area_;
  std::string collectionFile_;
  std::string source_;
  bool opened_ = false;
  std::unique_ptr<GameState> movie_;
  std::size_t movieStep_ = 0;

  EditorBoardView* board_ = nullptr;
  ToolPalette* tools_ = nullptr;
  QLineEdit* title_ = nullptr;
  QLineEdit* author_ = nullptr;
  QLabel* sourceLabel_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
  std::array<QLabel*, 5> checkLabels_{};
  QLabel* answer_ = nullptr;
  QLabel* result_ = nullptr;
  TImageButton* play_ = nullptr;
  TImageButton* solution_ = nullptr;
  TImageButton* undo_ = nullptr;
  TImageButton* redo_ = nullptr;
  QTimer* pause_ = nullptr;
  QTimer* solverTimer_ = nullptr;
  QTimer* movieTimer_ = nullptr;
};

}  // namespace kratovan
