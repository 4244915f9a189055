// LevelBrowser: the modal browser of a collection's levels. A grid of tiles
// (levels/level_grid.h), each with the level's preview drawn from the game's
// artwork, its number, title, size, box count and the player's progress; a
// filter (all, unsolved, solved) and a sort (by number, size, box count) that
// last across starts (settings "browser/filter", "browser/sort"); and for the
// selected level its bests side by side (by moves and by pushes, with their
// dates), with Play and Watch best. Arrows move the selection, a number typed
// goes to that level, A, U and S show all, the unsolved or the solved levels,
// Enter or a double click plays it, Escape closes without a choice. What it shows comes from the game's catalog; it opens nothing itself:
// the main window or the chooser opens the level chosen (chosenLevel). The
// editor's ways in (a new level, a copy of the selected one) are signals that
// show their buttons once setEditing turns them on.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

#include "session/catalog.h"
#include "session/game_session.h"
#include "ui/graphics.h"

class QComboBox;
class QLabel;
class QListView;
class QPushButton;

namespace kratovan {

class LevelGridModel;
class LevelTileDelegate;
class PreviewQueue;

class LevelBrowser : public QDialog {
  Q_OBJECT

 public:
  // The browser of collection file; selected: the level to select first (the
  // one being played). An error reading the file leaves it empty: ok() says so.
  LevelBrowser(Catalog& catalog, const Graphics& graphics, const std::string& file, std::optional<int> selected,
               QWidget* parent = nullptr);
  ~LevelBrowser() override;

  // Whether the collection could be read; else error() says why.
  bool ok() const { return ok_; }
  const QString& error() const { return error_; }
  // The level chosen, and how it is to be opened; nothing after Escape.
  std::optional<int> chosenLevel() const { return chosenLevel_; }
  GameSession::LevelOpening chosenOpening() const { return chosenOpening_; }
  // The level selected now (nothing when the filter leaves none).
  std::optional<int> selectedLevel() const;
  // Shows the buttons of the level editor.
  void setEditing(bool on);
  // The previews still waiting to be drawn, and one slice of their drawing.
  PreviewQueue& previews() { return *previews_; }

 signals:
  // The editor's ways in: a new level for the collection file, or a copy of
  // level number of it to edit.
  void newLevelRequested(const QString& file);
  void editLevelRequested(const QString& file, int number);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void applyFilter(int index);
  void applySort(int index);
  void select(int number);
  void showDetails();
  void choose(GameSession::LevelOpening how);
  // A digit typed: the number so far, and the level of that number selected.
  void typeDigit(int digit);

  Catalog& catalog_;
  const Graphics& graphics_;
  std::string file_;
  BrowsedCollection collection_;
  bool ok_ = false;
  QString error_;
  std::optional<int> chosenLevel_;
  GameSession::LevelOpening chosenOpening_ = GameSession::LevelOpening::Play;
  QString typed_;
  QTimer typing_;  // forgets the number typed after a pause

  LevelGridModel* model_ = nullptr;
  PreviewQueue* previews_ = nullptr;
  LevelTileDelegate* delegate_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* counts_ = nullptr;
  QComboBox* filter_ = nullptr;
  QComboBox* sort_ = nullptr;
  QListView* grid_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* levelTitle_ = nullptr;
  QLabel* levelSize_ = nullptr;
  QLabel* progress_ = nullptr;
  QLabel* byMoves_ = nullptr;
  QLabel* byPushes_ = nullptr;
  QLabel* solver_ = nullptr;
  QLabel* typedLabel_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* watch_ = nullptr;
  QPushButton* newLevel_ = nullptr;
  QPushButton* editCopy_ = nullptr;
};

}  // namespace kratovan
