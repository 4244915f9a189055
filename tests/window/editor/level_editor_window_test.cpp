// The level editor in the real window, with real keys and mouse drags: E on a
// running level opens it, a small level drawn from empty with the checks
// changing as it grows, the live answer waited for by polling with a bounded
// wait, Play in the game and solved by keys, Escape back to the editor with
// the edits intact, Save into the player's own collection and the level found
// in the chooser; an unsolvable level drawn gets its proof; the board grows
// when painted just off its edge and Ctrl+Z takes that back.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "cool_button.h"
#include "editor/editor_board_view.h"
#include "editor/level_editor_window.h"
#include "image_button.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

constexpr const char* kMicroban = "1-microban-1.sok";
// The live answer comes within this bound, or the test fails.
constexpr int kAnswerTimeoutMs = 30000;

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

}  // namespace

class LevelEditorWindowTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;
  std::unique_ptr<WindowFixture> fixture;
  LevelEditorWindow* editor = nullptr;
  EditorBoardView* board = nullptr;

  // A window playing level 1 of Microban, and the editor opened on it by E.
  Tsokoban& openEditorFromGame() {
    fixture = std::make_unique<WindowFixture>();
    QFile::copy(QString(KRATOVAN_GAMEDIR) + "/" + kMicroban, kMicroban);
    Tsokoban& w = fixture->open();
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_E);
    editor = w.findChild<LevelEditorWindow*>("leveleditor");
    if (!editor) qFatal("E opened no editor");
    board = control<EditorBoardView>(*editor, "editorboard");
    return w;
  }
  QString label(const char* name) const { return control<QLabel>(*editor, name)->text(); }
  QString check(int n) const { return label(("editorcheck" + std::to_string(n)).c_str()); }
  void press(const char* button) { click(control<TImageButton>(*editor, button)); }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(editor, k, modifiers); }
  // A drag with the left button from one cell to another along a row or column.
  void drag(int x0, int y0, int x1, int y1) {
    QTest::mousePress(board, Qt::LeftButton, {}, board->cellCentre(x0, y0));
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 1; i <= steps; ++i) {
      const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
      QTest::mouseMove(board, board->cellCentre(x, y));
    }
    QTest::mouseRelease(board, Qt::LeftButton, {}, board->cellCentre(x1, y1));
  }
  void paint(int x, int y) { drag(x, y, x, y); }
  // Walls round the 7 x 3 room in rows 1 to 3 of the new 7 x 7 board.
  void drawRoom() {
    key(Qt::Key_W);
    drag(1, 1, 7, 1);
    drag(1, 3, 7, 3);
    paint(1, 2);
    paint(7, 2);
  }

 private slots:
  void cleanup() { fixture.reset(); }

  void aLevelDrawnFromEmptyIsSolvedPlayedSavedAndFoundInTheChooser() {
    Tsokoban& w = openEditorFromGame();
    QVERIFY(editor->isVisible());
    // A copy of the level played, its captions with it.
    QCOMPARE(control<QLineEdit>(*editor, "editortitle")->text(), QString("Level 1"));
    QCOMPARE(editor->level().board.width(), 6);

    press("editornew");
    QCOMPARE(editor->level(), EditedLevel{});
    QCOMPARE(check(1), QString("\u2718 no keeper yet"));
    QCOMPARE(check(2), QString("\u2718 0 boxes, 0 goals: a level needs both"));
    QCOMPARE(label("editoranswer"), QString("checking after a pause in editing"));

    drawRoom();
    key(Qt::Key_K);
    paint(2, 2);
    QCOMPARE(check(1), QString("\u2714 one keeper"));
    QCOMPARE(check(4), QString("\u2714 the outer wall is closed"));
    key(Qt::Key_B);
    paint(4, 2);
    QCOMPARE(check(2), QString("\u2718 1 box, 0 goals: a level needs both"));
    QVERIFY(!control<TImageButton>(*editor, "editorplay")->isEnabled());
    key(Qt::Key_G);
    paint(6, 2);
    QCOMPARE(check(2), QString("\u2714 1 box, 1 goal"));
    QCOMPARE(check(3), QString("\u2714 every box and goal within reach"));
    QVERIFY(control<TImageButton>(*editor, "editorplay")->isEnabled());
    // A box next to the keeper's start, against the left wall, never moves again.
    QCOMPARE(check(5), QString("\u2714 1 dead square marked"));
    QTRY_COMPARE_WITH_TIMEOUT(label("editoranswer"), QString("solvable: 3 moves, 2 pushes"), kAnswerTimeoutMs);
    QVERIFY(control<TImageButton>(*editor, "editorsolution")->isEnabled());

    auto* title = control<QLineEdit>(*editor, "editortitle");
    title->clear();
    QTest::keyClicks(title, QString("Erster Gang"));
    const EditedLevel drawn = [&] {
      EditedLevel level = editor->level();
      level.title = "Erster Gang";
      return level;
    }();

    // Play: the game plays the level; solved by its keys, the save question is
    // answered No.
    press("editorplay");
    QVERIFY(!editor->isVisible());
    QCOMPARE(fixture->find<TCoolButton>("titelname")->text(), QString("Erster Gang"));
    bool asked = false;
    fixture->answer(false, [&](Tmoviesafe*) { asked = true; });
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(&w, k);
    QTRY_VERIFY(asked);
    QCOMPARE(fixture->find<TCoolButton>("pushesview")->text(), QString("2"));
    // Escape: back to the editor, the edits as they were.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->level(), drawn);

    press("editorsave");
    QCOMPARE(label("editorresult"), QString("Saved as level 1 of my-levels.sok."));
    QVERIFY(QFile::exists("my-levels.sok"));

    // The chooser lists the new collection; chosen, its level plays, and
    // Escape is the game's again.
    key(Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    int row = -1;
    fixture->when<TLevelpac>([&](TLevelpac* chooser) {
      auto* list = control<QListWidget>(*chooser, "Liste");
      for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith("My levels")) row = i;
      }
      if (row < 0) return chooser->reject();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
      QTest::mouseClick(control<QPushButton>(*chooser, "weiter"), Qt::LeftButton);
    });
    click(fixture->find<TImageButton>("levelpack"));
    QTRY_VERIFY(row >= 0);
    QTRY_COMPARE(w.windowTitle(), QString("KRATOVAN plus - My levels"));
    QCOMPARE(fixture->find<TCoolButton>("titelname")->text(), QString("Erster Gang"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
  }

  void anUnsolvableLevelDrawnGetsItsProof() {
    Tsokoban& w = openEditorFromGame();
    press("editornew");
    drawRoom();
    key(Qt::Key_K);
    paint(3, 2);
    key(Qt::Key_G);
    paint(6, 2);
    // The box against the room's left wall can never come off it.
    key(Qt::Key_B);
    paint(2, 2);
    QCOMPARE(check(5), QString("\u2714 1 dead square marked"));
    QTRY_COMPARE_WITH_TIMEOUT(label("editoranswer"), QString("unsolvable (proven)"), kAnswerTimeoutMs);
    QVERIFY(!control<TImageButton>(*editor, "editorsolution")->isEnabled());
    // Moved off the wall by undo and a box a step to the right, it is solvable.
    key(Qt::Key_Z, Qt::ControlModifier);
    paint(4, 2);
    QTRY_COMPARE_WITH_TIMEOUT(label("editoranswer"), QString("solvable: 2 moves, 2 pushes"), kAnswerTimeoutMs);
    // Played, then another collection chosen in the game: Escape is the
    // game's again, and E opens the editor on the level shown.
    press("editorplay");
    QVERIFY(!editor->isVisible());
    fixture->choose(0);
    click(fixture->find<TImageButton>("levelpack"));
    QTRY_COMPARE(w.windowTitle(), QString("KRATOVAN plus - Microban I"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QTest::keyClick(&w, Qt::Key_E);
    QVERIFY(editor->isVisible());
    QCOMPARE(control<QLineEdit>(*editor, "editortitle")->text(), QString("Level 1"));
  }

  void paintingJustOffTheEdgeGrowsTheBoardAndUndoTakesItBack() {
    openEditorFromGame();
    press("editornew");
    QCOMPARE(label("editorsize"), QString("7 x 7 cells: paint round the edge to grow"));
    key(Qt::Key_W);
    paint(8, 1);  // the ring right of the board
    QCOMPARE(label("editorsize"), QString("8 x 7 cells: paint round the edge to grow"));
    QCOMPARE(cellAt(editor->level().board, 8, 1), std::uint8_t{CellWall});
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(label("editorsize"), QString("7 x 7 cells: paint round the edge to grow"));
    key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor->level().board.width(), 8);
    // The right button erases, whatever the tool.
    QTest::mouseClick(board, Qt::RightButton, {}, board->cellCentre(8, 1));
    QCOMPARE(cellAt(editor->level().board, 8, 1), std::uint8_t{CellFloor});
  }
};

QTEST_MAIN(LevelEditorWindowTest)
#include "level_editor_window_test.moc"
