// Mouse navigation in the window with real mouse events at cell centres: the
// pixel-to-cell mapping, walks, selections, push sequences key by key with their
// counters and their undo, presses and buttons during a sequence, a push that
// solves the level, walks and pushes on a solved level, closing the window while
// a sequence runs, and the title screen.
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "cool_button.h"
#include "image_button.h"
#include "game/game_state.h"
#include "navigation/push_planner.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

struct Mark {
  int x, y;
  char c;
};

// A 15 x 15 level: floor everywhere, walls on the outer ring when ring is set,
// then the marks.
std::vector<std::string> levelRows(bool ring, std::initializer_list<Mark> marks) {
  std::vector<std::string> rows(kBoardSide, std::string(kBoardSide, ' '));
  if (ring) {
    for (int i = 0; i < kBoardSide; ++i) {
      rows[0][i] = rows[kBoardSide - 1][i] = rows[i][0] = rows[i][kBoardSide - 1] = '#';
    }
  }
  for (const Mark& m : marks) rows[m.y - 1][m.x - 1] = m.c;
  return rows;
}

// The open room with the box at (5, 5) and the keeper at (5, 7). A level without
// any goal counts as solved after its first move, which would end the sequence at
// its first key; so the room has one goal, in the corner (14, 14), far from the
// box's way up. That goal only keeps the corner and its two wall lines from being
// pruned; the test checks that the entries the trace reads are those of the room
// without it.
const std::initializer_list<Mark> kOpenRoom = {{5, 5, '$'}, {5, 7, '@'}};

enum LevelNumber { OpenRoom = 1, TwoBoxes, GoalAbove, OpenField, Closet };

std::vector<TextLevel> packLevels() {
  std::vector<std::string> openRoom = levelRows(true, kOpenRoom);
  openRoom[13][13] = '.';
  return {
      {openRoom, "T", "Open room"},
      {levelRows(true, {{4, 4, '$'}, {10, 10, '$'}, {7, 7, '@'}, {14, 14, '.'}}), "T", "Two boxes"},
      // One push up puts the box on the goal.
      {levelRows(true, {{5, 5, '$'}, {5, 4, '.'}, {5, 7, '@'}}), "T", "Goal above"},
      // No walls at all: every edge cell can be walked to.
      {levelRows(false, {{8, 8, '@'}, {3, 3, '$'}, {8, 1, '.'}}), "T", "Open field"},
      // (4, 4) is closed in by three walls and, once the box stands on (5, 4), by it.
      {levelRows(true, {{5, 5, '$'}, {5, 7, '@'}, {3, 4, '#'}, {4, 3, '#'}, {4, 5, '#'}, {14, 14, '.'}}),
       "T", "Closet"},
  };
}

// Centre of cell (c, r) on the board image.
QPoint cellCentre(const Tsokoban& w, int c, int r) {
  const int size = w.zeichenflaeche->width();
  return {(c - 1) * size / kBoardSide + size / 30, (r - 1) * size / kBoardSide + size / 30};
}

void pressCell(Tsokoban& w, int c, int r, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(w.zeichenflaeche, button, {}, cellCentre(w, c, r));
}

// A point of the main window that no control covers, inside the given size.
QPoint uncoveredPoint(const Tsokoban& w, QSize within) {
  for (int y = 0; y < within.height(); y += 3) {
    for (int x = 0; x < within.width(); x += 3) {
      if (!w.childAt(x, y)) return {x, y};
    }
  }
  return {-1, -1};
}

// Posts a press and a release to be dispatched by the next event processing.
void postClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, local, global, button,
                                                      button, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                      button, Qt::NoButton, Qt::NoModifier));
}

int cell(const Tsokoban& w, int x, int y) { return cellAt(w.state.board, x, y); }

int countPushTargets(const Tsokoban& w) {
  int targets = 0;
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) targets += isPushTarget(w.pushPlanner, x, y) ? 1 : 0;
  }
  return targets;
}

// Answers every modal dialog that comes up while it lives and counts them: the
// save dialog with No, the pack chooser by closing it.
class ModalAnswerer {
 public:
  int saveDialogs = 0;
  int choosers = 0;

  ModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
    timer_.start(2);
  }

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<Tmoviesafe*>(modal)) {
      ++saveDialogs;
      QTest::mouseClick(dialog->UNein, Qt::LeftButton);
    } else if (auto* chooser = qobject_cast<TLevelpac*>(modal)) {
      ++choosers;
      chooser->reject();
    }
  }

  QTimer timer_;
};

}  // namespace

class MouseInputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture;
  QList<int> autopilotKeys;  // keys whose sender was the save dialog
  QList<int> playerKeys;     // keys whose sender was the window
  int strangerKeys = 0;      // keys of any other sender
  // Called after each autopilot key has been recorded, before it is carried out,
  // with the number of autopilot keys so far.
  std::function<void(int)> afterAutopilotKey;

  // A window with the test pack open on the given level; its keys are recorded.
  Tsokoban& openLevel(int level) {
    fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Mouse", packLevels());
    Tsokoban& w = fixture->open();
    choosepack(0);
    QTest::mouseClick(w.titelflaeche, Qt::LeftButton);
    if (level != 1) {
      w.levelnummer->setText(QString::number(level));
      QTest::keyClick(&w, Qt::Key_Return);
    }
    connect(&w, &Tsokoban::keyHandled, this, [this, &w](QObject* sender, int key) {
      if (sender == w.moviesafe) {
        autopilotKeys << key;
        if (afterAutopilotKey) afterAutopilotKey(static_cast<int>(autopilotKeys.size()));
      } else if (sender == &w) {
        playerKeys << key;
      } else {
        ++strangerKeys;
      }
    });
    return w;
  }

 private slots:
  void init() {
    autopilotKeys.clear();
    playerKeys.clear();
    strangerKeys = 0;
    afterAutopilotKey = nullptr;
  }
  void cleanup() {
    afterAutopilotKey = nullptr;
    fixture.reset();
  }

  void pixelMappingOnA450PixelBoardImage() {
    Tsokoban& w = openLevel(OpenField);
    w.zeichenflaeche->resize(450, 450);
    QCOMPARE(w.state.playerX, 8);
    // With the box selected, a press that acted anywhere would walk, push or
    // clear the selection; presses off the image keep it.
    pressCell(w, 3, 3);
    QVERIFY(w.pushPlanner.boxSelected);
    QTest::mouseClick(w.zeichenflaeche, Qt::LeftButton, {}, QPoint(450, 225));
    QTest::mouseClick(w.zeichenflaeche, Qt::LeftButton, {}, QPoint(225, 450));
    // A left press on the window beside the board does not act on the cell its
    // numbers would give.
    const QPoint margin = uncoveredPoint(w, w.zeichenflaeche->size());
    QVERIFY(margin.x() >= 0);
    QTest::mouseClick(&w, Qt::LeftButton, {}, margin);
    QVERIFY(w.pushPlanner.boxSelected);
    QCOMPARE(autopilotKeys, QList<int>());
    QCOMPARE(w.state.playerX, 8);
    QCOMPARE(w.state.playerY, 8);

    // Walks from cell to cell, each to the cell its pixel lies in. A right press
    // with nothing to undo clears the selection, so that no press pushes the box.
    pressCell(w, 8, 8, Qt::RightButton);
    QVERIFY(!w.pushPlanner.boxSelected);
    const struct {
      int x, y, column, row;
    } presses[] = {
        {29, 225, 1, 8},  {30, 225, 2, 8},  {449, 225, 15, 8},
        {225, 29, 8, 1},  {225, 30, 8, 2},  {225, 449, 8, 15},
    };
    for (const auto& p : presses) {
      QTest::mouseClick(w.zeichenflaeche, Qt::LeftButton, {}, QPoint(p.x, p.y));
      QCOMPARE(w.state.playerX, p.column);
      QCOMPARE(w.state.playerY, p.row);
    }
    QVERIFY(!w.state.autopilotBusy);
  }

  void openRoomPushSequenceKeysCountersAndUndo() {
    Tsokoban& w = openLevel(OpenRoom);
    pressCell(w, 5, 5);
    QVERIFY(w.pushPlanner.boxSelected);
    QCOMPARE(sideEntry(w.pushPlanner, 5, 3, NavDown), (SideEntry{3, 4}));
    // The corner goal changes none of the entries on the box's way.
    auto without = std::make_unique<PushPlanner>();
    const TextBoard room = boardFromRows(levelRows(true, kOpenRoom));
    planPushes(*without, room.board, 5, 5, room.keeperX, room.keeperY);
    for (int y = 3; y <= 5; ++y) {
      for (int side = NavUp; side <= NavRight; ++side) {
        QCOMPARE(sideEntry(w.pushPlanner, 5, y, side), sideEntry(*without, 5, y, side));
      }
    }

    pressCell(w, 5, 3);
    QCOMPARE(autopilotKeys, QList<int>({38, 38, 38}));  // the step, then two pushes
    QCOMPARE(playerKeys, QList<int>());
    QCOMPARE(strangerKeys, 0);
    QCOMPARE(w.state.stepCount, 3);
    QCOMPARE(w.state.pushCount, 2);
    QCOMPARE(w.stepsview->text(), QString("3"));
    QCOMPARE(w.pushesview->text(), QString("2"));
    QCOMPARE(cell(w, 5, 3), int{CellBox});
    QCOMPARE(w.state.playerY, 4);
    QVERIFY(!w.state.autopilotBusy);
    QVERIFY(!w.pushPlanner.boxSelected);  // cleared by the first key
    QCOMPARE(countPushTargets(w), 0);
    // Recorded like key presses: a walk up, then two pushes up.
    QCOMPARE(w.state.moveHistory.at(1), std::uint16_t{1});
    QCOMPARE(w.state.moveHistory.at(2), std::uint16_t{5});
    QCOMPARE(w.state.moveHistory.at(3), std::uint16_t{5});

    // Each right press takes back one move, on the board image or beside it; the
    // fourth finds nothing left to undo.
    const QPoint margin = uncoveredPoint(w, w.size());
    QVERIFY(margin.x() >= 0);
    const struct {
      bool onBoard;
      int steps, pushes, keeperY, boxY;
    } undos[] = {{true, 2, 1, 5, 4}, {false, 1, 0, 6, 5}, {true, 0, 0, 7, 5}, {true, 0, 0, 7, 5}};
    for (const auto& u : undos) {
      if (u.onBoard) pressCell(w, 9, 9, Qt::RightButton);
      else QTest::mouseClick(&w, Qt::RightButton, {}, margin);
      QCOMPARE(w.state.stepCount, u.steps);
      QCOMPARE(w.state.pushCount, u.pushes);
      QCOMPARE(w.state.playerX, 5);
      QCOMPARE(w.state.playerY, u.keeperY);
      QCOMPARE(cell(w, 5, u.boxY), int{CellBox});
    }
    QCOMPARE(autopilotKeys.size(), 3);  // undo sends no key
  }

  void walksAndPressesOnTheSelectedBox() {
    Tsokoban& w = openLevel(OpenRoom);
    // The keeper's own cell with no box selected: a walk of no steps.
    pressCell(w, 5, 7);
    QCOMPARE(autopilotKeys, QList<int>());
    QVERIFY(!w.state.autopilotBusy);

    // A walk to a cell that is no target: three steps left; the selection stays
    // until the first step clears it.
    pressCell(w, 5, 5);
    QVERIFY(!isPushTarget(w.pushPlanner, 2, 7));
    bool selectedAtFirstKey = false;
    afterAutopilotKey = [&](int n) {
      if (n == 1) selectedAtFirstKey = w.pushPlanner.boxSelected;
    };
    pressCell(w, 2, 7);
    QCOMPARE(autopilotKeys, QList<int>({37, 37, 37}));
    QVERIFY(selectedAtFirstKey);
    QVERIFY(!w.pushPlanner.boxSelected);
    QCOMPARE(w.state.playerX, 2);
    QCOMPARE(w.state.stepCount, 3);
    afterAutopilotKey = nullptr;

    // The selected box's own cell: a sequence of no push, the selection on show.
    autopilotKeys.clear();
    pressCell(w, 5, 5);
    const int targets = countPushTargets(w);
    QVERIFY(targets > 1);
    pressCell(w, 5, 5);
    QCOMPARE(autopilotKeys, QList<int>());
    QVERIFY(w.pushPlanner.boxSelected);
    QCOMPARE(countPushTargets(w), targets);
    QCOMPARE(w.state.stepCount, 3);
    QVERIFY(!w.state.autopilotBusy);
  }

  void aSecondBoxReplacesTheSelectionAWallClearsIt() {
    Tsokoban& w = openLevel(TwoBoxes);
    pressCell(w, 4, 4);
    QVERIFY(isPushTarget(w.pushPlanner, 4, 4));
    QVERIFY(!isPushTarget(w.pushPlanner, 10, 10));
    pressCell(w, 10, 10);
    QVERIFY(w.pushPlanner.boxSelected);
    QVERIFY(isPushTarget(w.pushPlanner, 10, 10));
    QVERIFY(!isPushTarget(w.pushPlanner, 4, 4));  // the other box stays put
    pressCell(w, 1, 1);
    QVERIFY(!w.pushPlanner.boxSelected);
    QCOMPARE(countPushTargets(w), 0);
    QCOMPARE(autopilotKeys, QList<int>());
    QCOMPARE(w.state.stepCount, 0);
  }

  void pressesKeysAndButtonsDuringASequenceDoNothing() {
    Tsokoban& w = openLevel(OpenRoom);
    ModalAnswerer answerer;
    pressCell(w, 5, 5);
    const QPoint margin = uncoveredPoint(w, w.size());
    QVERIFY(margin.x() >= 0);
    QList<bool> busyAtNestedPress;
    connect(w.zeichenflaeche, &ImageView::mousePressed, this,
            [&] { busyAtNestedPress << w.state.autopilotBusy; });
    afterAutopilotKey = [&](int n) {
      if (n != 1) return;
      // Dispatched by the pause after this key.
      postClick(w.zeichenflaeche, cellCentre(w, 8, 8), Qt::LeftButton);
      postClick(w.zeichenflaeche, cellCentre(w, 8, 8), Qt::RightButton);
      // Delivered at once, inside the sequence.
      pressCell(w, 3, 7);
      pressCell(w, 9, 9, Qt::RightButton);
      QTest::mouseClick(&w, Qt::RightButton, {}, margin);
      QTest::keyClick(&w, Qt::Key_Left);
      QTest::keyClick(&w, Qt::Key_Backspace);
      QTest::keyClick(&w, Qt::Key_Return);
      for (TImageButton* button : {w.undobutton, w.start, w.movie, w.levelpack}) {
        QTest::mouseClick(button, Qt::LeftButton);
      }
    };
    pressCell(w, 5, 3);
    // The four nested presses, then the press that started the sequence, seen
    // when its handler had returned.
    QCOMPARE(busyAtNestedPress, QList<bool>({true, true, true, true, false}));
    QCOMPARE(autopilotKeys, QList<int>({38, 38, 38}));
    QCOMPARE(playerKeys.size(), 3);  // they reached the handler and were dropped
    QCOMPARE(w.state.stepCount, 3);
    QCOMPARE(w.state.pushCount, 2);
    QCOMPARE(w.state.playerX, 5);
    QCOMPARE(w.state.playerY, 4);
    QCOMPARE(cell(w, 5, 3), int{CellBox});
    QVERIFY(w.state.gameActive);
    QVERIFY(!w.state.movieMode);
    QVERIFY(w.gamefeld->isVisible());
    QCOMPARE(answerer.choosers, 0);
    QCOMPARE(answerer.saveDialogs, 0);
    QVERIFY(!w.state.autopilotBusy);
    // Once the sequence is over, presses act again.
    pressCell(w, 9, 9, Qt::RightButton);
    QCOMPARE(w.state.stepCount, 2);
  }

  void aPushThatSolvesEndsTheSequenceWithOneDialog() {
    Tsokoban& w = openLevel(GoalAbove);
    pressCell(w, 5, 5);
    QVERIFY(isPushTarget(w.pushPlanner, 5, 3));  // one push beyond the goal
    ModalAnswerer answerer;
    pressCell(w, 5, 3);
    QCOMPARE(autopilotKeys, QList<int>({38, 38}));  // the step and the solving push
    QCOMPARE(answerer.saveDialogs, 1);
    QCOMPARE(cell(w, 5, 4), int{CellBoxOnGoal});
    QCOMPARE(w.stepsview->text(), QString("2"));
    QCOMPARE(w.pushesview->text(), QString("1"));
    QVERIFY(!w.state.gameActive);
    QVERIFY(!w.state.autopilotBusy);
  }

  void walksAndPushesOnASolvedLevelEnd() {
    Tsokoban& w = openLevel(GoalAbove);
    answerSaveDialog(false);
    QTest::keyClick(&w, Qt::Key_Up);
    QTest::keyClick(&w, Qt::Key_Up);
    QVERIFY(!w.state.gameActive);
    // A walk that went on without end is stopped by closing the window, so that
    // the checks below fail at once.
    afterAutopilotKey = [&](int n) {
      if (n == 20) w.close();
    };
    // The keys change nothing now: the walk must end by itself.
    pressCell(w, 3, 7);
    QVERIFY(!w.state.autopilotBusy);
    QVERIFY(autopilotKeys.size() <= 1);
    QCOMPARE(w.state.playerX, 5);
    QCOMPARE(w.state.playerY, 5);
    // So must a push sequence.
    pressCell(w, 5, 4);
    QVERIFY(isPushTarget(w.pushPlanner, 7, 4));
    autopilotKeys.clear();
    pressCell(w, 7, 4);
    QVERIFY(!w.state.autopilotBusy);
    QVERIFY(autopilotKeys.size() <= 1);
    QCOMPARE(cell(w, 5, 4), int{CellBoxOnGoal});
    QCOMPARE(w.state.playerX, 5);
    QCOMPARE(w.state.playerY, 5);
  }

  void aSequenceEndsWhereTheKeeperCannotReachThePushingSide() {
    Tsokoban& w = openLevel(Closet);
    pressCell(w, 5, 5);
    QVERIFY(w.pushPlanner.boxSelected);
    // Entries written by hand, for a way the planner does not produce on the
    // boards tried: push up from (5, 6), then push right from (4, 4), which the
    // keeper cannot reach once the box stands on (5, 4).
    w.pushPlanner.sideEntries.fill({});
    sideEntry(w.pushPlanner, 5, 5, NavDown) = {1, 1};
    sideEntry(w.pushPlanner, 5, 4, NavDown) = {2, 3};
    sideEntry(w.pushPlanner, 6, 4, NavLeft) = {3, 5};
    pressCell(w, 6, 4);
    QCOMPARE(autopilotKeys, QList<int>({38, 38}));  // no push key from the wrong cell
    QCOMPARE(w.state.stepCount, 2);
    QCOMPARE(w.state.pushCount, 1);
    QCOMPARE(w.state.playerX, 5);
    QCOMPARE(w.state.playerY, 5);
    QCOMPARE(cell(w, 5, 4), int{CellBox});
    QVERIFY(!w.state.autopilotBusy);
  }

  void closingTheWindowDuringASequenceEndsIt() {
    const struct {
      const char* name;
      bool push;        // the open room's push sequence, else a walk of seven steps
      bool exitButton;  // the exit button, else a close as the window manager does
    } cases[] = {
        {"walk, exit button", false, true},
        {"walk, window closed", false, false},
        {"push, exit button", true, true},
        {"push, window closed", true, false},
    };
    for (const auto& c : cases) {
      init();
      Tsokoban& w = openLevel(OpenRoom);
      if (c.push) pressCell(w, 5, 5);
      afterAutopilotKey = [&](int n) {
        if (n != 2) return;
        // Closes in the pause after the second key.
        QTimer::singleShot(0, &w, [&] {
          if (c.exitButton) QTest::mouseClick(w.exit, Qt::LeftButton);
          else w.close();
        });
      };
      if (c.push) pressCell(w, 5, 3);
      else pressCell(w, 12, 7);
      QVERIFY2(w.closing(), c.name);
      QVERIFY2(!w.isVisible(), c.name);
      QVERIFY2(!w.state.autopilotBusy, c.name);
      QCOMPARE(autopilotKeys.size(), 2);
      QCOMPARE(w.state.stepCount, 2);
      QCOMPARE(w.state.playerX, c.push ? 5 : 7);
      QCOMPARE(w.state.playerY, c.push ? 5 : 7);
      cleanup();
    }
  }

  void anyPressOnTheTitleScreenOpensThePack() {
    const struct {
      const char* name;
      bool onTitleImage;
      Qt::MouseButton button;
    } cases[] = {
        {"left on the title image", true, Qt::LeftButton},
        {"right on the title image", true, Qt::RightButton},
        {"right on the window", false, Qt::RightButton},
        {"middle on the window", false, Qt::MiddleButton},
    };
    for (const auto& c : cases) {
      fixture = std::make_unique<WindowFixture>();
      writeTextPack("test.dat", "Mouse", packLevels());
      Tsokoban& w = fixture->open();
      QVERIFY2(w.state.titleShown, c.name);
      choosepack(0);
      if (c.onTitleImage) {
        QTest::mouseClick(w.titelflaeche, c.button, {}, QPoint(10, 10));
      } else {
        const QPoint spot = uncoveredPoint(w, w.size());
        QVERIFY2(spot.x() >= 0, c.name);
        QTest::mouseClick(&w, c.button, {}, spot);
      }
      QVERIFY2(!w.state.titleShown, c.name);
      QVERIFY2(w.state.gameActive, c.name);
      QCOMPARE(w.windowTitle(), QString("KRATOVAN plus - Mouse"));
      // The press did nothing else: the level stands as loaded.
      QCOMPARE(w.state.stepCount, 0);
      QCOMPARE(w.state.playerX, 5);
      QCOMPARE(w.state.playerY, 7);
      fixture.reset();
    }
  }
};

QTEST_MAIN(MouseInputTest)
#include "mouse_input_test.moc"
