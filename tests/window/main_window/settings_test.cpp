// The settings with real keys and clicks: F2 opens the dialog on the game and
// on the title screen; the keeper's pace is the interval of the autopilot's
// timer (instant uses none), the sounds go quiet, the solver's limits and the
// wheel's undo are stored; every change applies at once and lasts into the next
// window. The tests' settings live in a folder of their own (support/window_fixture.h).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include "cool_button.h"
#include "settings/settings_dialog.h"
#include "support/board_text.h"
#include "support/pack_bytes.h"
#include "support/window_fixture.h"
#include "ui/image_view.h"
#include "ui/language.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// An open room: the keeper at (8, 8), a box at (3, 3), a goal in a corner.
std::vector<TextLevel> packLevels() {
  return {{fullBoardRows(true, {{8, 8, '@'}, {3, 3, '$'}, {14, 14, '.'}}), "T", "Room"}};
}

QPoint cellCentre(const ImageView* board, int c, int r) {
  const int size = board->width();
  return {(c - 1) * size / kBoardSide + size / 30, (r - 1) * size / kBoardSide + size / 30};
}

QVariant stored(const char* key) { return QSettings("kratovan", "kratovan").value(key); }

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

  ModalWatchdog watchdog_;
  std::unique_ptr<WindowFixture> fixture;
  ImageView* board = nullptr;

  Tsokoban& openRoom() {
    if (!fixture) fixture = std::make_unique<WindowFixture>();
    writeTextPack("test.dat", "Settings", packLevels());
    Tsokoban& w = fixture->open();
    board = fixture->find<ImageView>("zeichenflaeche");
    fixture->choose(0);
    QTest::mouseClick(fixture->find<ImageView>("titelflaeche"), Qt::LeftButton);
    return w;
  }
  // F2, then action on the dialog, then its Close button.
  void changeSettings(Tsokoban& w, std::function<void(SettingsDialog*)> action) {
    bool shown = false;
    fixture->when<SettingsDialog>([&shown, action](SettingsDialog* dialog) {
      shown = true;
      action(dialog);
      QTest::mouseClick(control<QPushButton>(*dialog, "close"), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_F2);
    QVERIFY(shown);
  }
  QString text(const char* name) const { return fixture->find<TCoolButton>(name)->text(); }

 private slots:
  void cleanup() { fixture.reset(); }

  void theKeepersPaceIsTheAutopilotTimersInterval() {
    Tsokoban& w = openRoom();
    auto* pace = fixture->find<QTimer>("autopilotpace");
    int beats = 0;
    connect(pace, &QTimer::timeout, this, [&beats] { ++beats; });
    // Instant (the tests' setting): the pause waits for the clock's next
    // reading, not for the timer.
    QCOMPARE(pace->interval(), 0);
    QTest::mouseClick(board, Qt::LeftButton, {}, cellCentre(board, 11, 8));
    QCOMPARE(text("stepsview"), QString("3"));
    QCOMPARE(beats, 0);

    // Three presses of Down on the pace's list: instant, 20, 40, 80 ms a step.
    changeSettings(w, [](SettingsDialog* dialog) {
      auto* choice = control<QComboBox>(*dialog, "autopilotpace");
      QCOMPARE(choice->currentData().toInt(), 0);
      for (int i = 0; i < 3; ++i) QTest::keyClick(choice, Qt::Key_Down);
    });
    QCOMPARE(pace->interval(), 80);
    QCOMPARE(stored("play/autopilotStepMs").toInt(), 80);
    // Every move of a walk waits for one beat of it: four steps, four beats.
    QTest::mouseClick(board, Qt::LeftButton, {}, cellCentre(board, 11, 12));
    QCOMPARE(text("stepsview"), QString("7"));
    QCOMPARE(beats, 4);
    QVERIFY(pace->isSingleShot());

    // The next window starts with the pace chosen.
    fixture->window.reset();
    openRoom();
    QCOMPARE(fixture->find<QTimer>("autopilotpace")->interval(), 80);
  }

  void theDefaultPaceShowsTheWay() {
    // Settings never written: the keeper walks 40 ms a step.
    fixture = std::make_unique<WindowFixture>();
    QSettings("kratovan", "kratovan").clear();
    Tsokoban& w = openRoom();
    QCOMPARE(fixture->find<QTimer>("autopilotpace")->interval(), 40);
    changeSettings(w, [](SettingsDialog* dialog) {
      QCOMPARE(control<QComboBox>(*dialog, "autopilotpace")->currentData().toInt(), 40);
      QVERIFY(control<QCheckBox>(*dialog, "sound")->isChecked());
      QVERIFY(control<QCheckBox>(*dialog, "wheelundo")->isChecked());
      QCOMPARE(control<QSpinBox>(*dialog, "solveseconds")->value(), 60);
      QCOMPARE(control<QSpinBox>(*dialog, "hintseconds")->value(), 30);
      QCOMPARE(control<QComboBox>(*dialog, "solutionspeed")->currentData().toInt(), 200);
    });
  }

  void theSoundsGoQuietAndTheOtherChoicesAreStored() {
    Tsokoban& w = openRoom();
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QVERIFY(fixture->sounds.contains("play"));
    changeSettings(w, [](SettingsDialog* dialog) {
      QTest::keyClick(control<QCheckBox>(*dialog, "sound"), Qt::Key_Space);
      QTest::keyClick(control<QCheckBox>(*dialog, "wheelundo"), Qt::Key_Space);
      QTest::keyClick(control<QSpinBox>(*dialog, "solveseconds"), Qt::Key_Down);
      QTest::keyClick(control<QSpinBox>(*dialog, "hintseconds"), Qt::Key_Up);
      QTest::keyClick(control<QComboBox>(*dialog, "solutionspeed"), Qt::Key_End);
    });
    fixture->sounds.clear();
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(text("stepsview"), QString("0"));
    QVERIFY(!fixture->sounds.contains("play"));
    QCOMPARE(stored("sound/enabled").toBool(), false);
    QCOMPARE(stored(kWheelUndoKey).toBool(), false);
    QCOMPARE(stored("solver/solveSeconds").toInt(), 59);
    QCOMPARE(stored("solver/hintSeconds").toInt(), 31);
    QCOMPARE(stored("solver/solutionIntervalMs").toInt(), 20);
    // The dialog shows them again, in this window and the next.
    fixture->window.reset();
    Tsokoban& next = openRoom();
    changeSettings(next, [](SettingsDialog* dialog) {
      QVERIFY(!control<QCheckBox>(*dialog, "sound")->isChecked());
      QVERIFY(!control<QCheckBox>(*dialog, "wheelundo")->isChecked());
      QCOMPARE(control<QSpinBox>(*dialog, "solveseconds")->value(), 59);
      QCOMPARE(control<QSpinBox>(*dialog, "hintseconds")->value(), 31);
      QCOMPARE(control<QComboBox>(*dialog, "solutionspeed")->currentData().toInt(), 20);
    });
  }

  // The language is look/language, taken at the next start: the window keeps
  // its texts, the next start's choice is the one stored, and a value the
  // dialog does not offer shows as the system's and stays until changed.
  void theLanguageIsStoredForTheNextStart() {
    Tsokoban& w = openRoom();
    changeSettings(w, [](SettingsDialog* dialog) {
      auto* language = control<QComboBox>(*dialog, "language");
      QCOMPARE(language->currentData().toString(), QString());
      QVERIFY(control<QLabel>(*dialog, "languagenote")->isVisible());
      QTest::keyClick(language, Qt::Key_End);
      QCOMPARE(language->currentText(), QString("Deutsch"));
    });
    QCOMPARE(stored(kLanguageKey).toString(), QString("de"));
    QCOMPARE(configuredLanguage(), Language::German);
    QCOMPARE(text("Steps"), QString("Steps"));
    fixture->window.reset();
    Tsokoban& next = openRoom();
    changeSettings(next, [](SettingsDialog* dialog) {
      auto* language = control<QComboBox>(*dialog, "language");
      QCOMPARE(language->currentData().toString(), QString("de"));
      QTest::keyClick(language, Qt::Key_Home);
    });
    QCOMPARE(stored(kLanguageKey).toString(), QString());
    QCOMPARE(configuredLanguage(), Language::English);  // the tests run in the C locale
    QSettings("kratovan", "kratovan").setValue(kLanguageKey, "fr");
    changeSettings(next, [](SettingsDialog* dialog) {
      QCOMPARE(control<QComboBox>(*dialog, "language")->currentData().toString(), QString());
    });
    QCOMPARE(stored(kLanguageKey).toString(), QString("fr"));
    QSettings("kratovan", "kratovan").remove(kLanguageKey);
  }

  void f2OpensTheSettingsOnTheTitleScreenWithoutOpeningAPack() {
    fixture = std::make_unique<WindowFixture>();
    Tsokoban& w = fixture->open();
    changeSettings(w, [](SettingsDialog*) {});
    QVERIFY(fixture->find<ImageView>("titelflaeche")->isVisible());
    QVERIFY(!fixture->find<QFrame>("gamefeld")->isVisible());
  }

  void storedValuesOutOfRangeReadAsTheDefaults() {
    fixture = std::make_unique<WindowFixture>();
    {
      QSettings settings("kratovan", "kratovan");
      settings.setValue("play/autopilotStepMs", 33);
      settings.setValue("solver/solveSeconds", 0);
      settings.setValue("solver/hintSeconds", "many");
      settings.setValue("solver/solutionIntervalMs", 170000);
    }
    const GameSettings loaded = GameSettings::load();
    QCOMPARE(loaded, GameSettings());
  }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
