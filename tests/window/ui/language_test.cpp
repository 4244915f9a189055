// The window's languages on a 640 x 480 screen: the choice between the setting
// and the system's locale, the German translation and Qt's own loaded, the
// core's messages translated by their templates, and the window played through
// once in English and once in German (title, chooser, game, level browser,
// level editor, settings, save question, solver, movie panel, notices, help):
// every text, word picture, tooltip and accessible name that shows differs from
// the English one unless it is data or the same word in German, and every
// German text fits its control (the editor's in the editor's own window).
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QLibraryInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <cmath>
#include <filesystem>

#include "cool_button.h"
#include "editor/level_editor_window.h"
#include "game/game_state.h"
#include "game/key_codes.h"
#include "game/rules.h"
#include "image_button.h"
#include "io/input_file.h"
#include "levels/level_browser.h"
#include "levels/lurd.h"
#include "levels/pack_contents.h"
#include "levels/playable_collection.h"
#include "main_window/solver_panel.h"
#include "settings/settings_dialog.h"
#include "support/offscreen_screen.h"
#include "support/window_fixture.h"
#include "ui/core_messages.h"
#include "ui/error_box.h"
#include "ui/help_window.h"
#include "ui/image_view.h"
#include "ui/language.h"
#include "ui/skin.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// What one control shows: its text, or the picture of its words.
struct Shown {
  QString text;
  QImage picture;
  QString fitProblem;  // empty when the text fits its control
};
// Keyed by screen and the control's path of object names.
using Snapshot = QMap<QString, Shown>;

// Controls whose texts are data (the level's author and title, counts, pack
// titles, the maker's address, the browser's collection and level titles, the
// editor's captions being edited) or pictures without words. (The title
// screen's picture has words: its prompt.)
const QStringList kDataControls = {"autorname", "titelname",  "bestview",   "Liste",       "Button1",
                                   "controller", "zeichenflaeche", "titel2", "heading",
                                   "levelTitle", "editortitle", "editorauthor"};
bool hasLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// English texts that are the same word in German, and the program's names.
const QStringList kSameInGerman = {"START", "Super!", "OK", "KRATOVAN 98", "KRATOVAN plus", "Start"};
// Word pictures that read the same in German: START, EDITOR and the editor's
// tools, each with the letter of its key.
const QStringList kSamePictures = {"/start", "/editortitel", "/toolpalette/"};

// Whether the text may read the same in both languages: no words, the same
// word, a level's number ("Level 12"), the application's name (message boxes'
// titles), or the main window's title (the name and the collection's title).
bool sameInBoth(const QString& key, const QString& text) {
  static const QRegularExpression levelNumber("^Level \\d+$");
  return !hasLetters(text) || kSameInGerman.contains(text) || levelNumber.match(text).hasMatch() ||
         text == QCoreApplication::applicationName() ||
         (key.endsWith(":sokoban#title") && text.startsWith("KRATOVAN plus - "));
}

QString pathOf(const QWidget& widget, const QWidget& root) {
  QStringList names;
  for (const QWidget* w = &widget; w; w = w->parentWidget()) {
    names.prepend(w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
    if (w == &root) break;
  }
  return names.join('/');
}


// Why text does not fit into width pixels of font metrics (empty: it fits).
QString fitOf(const QFontMetrics& metrics, const QString& text, int width, int spare) {
  const int needed = metrics.horizontalAdvance(text) + spare;
  return needed <= width ? QString() : QString("needs %1 px, has %2").arg(needed).arg(width);
}

// Why a label's text does not fit it: the widest line for one that does not
// wrap (rich text as laid out), the height its lines need for one that does.
QString labelFit(const QLabel& label) {
  if (label.wordWrap()) {
    const int needed = label.heightForWidth(label.width());
    return needed <= label.height() ? QString() : QString("needs %1 px high, has %2").arg(needed).arg(label.height());
  }
  if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
    QTextDocument laidOut;
    laidOut.setDefaultFont(label.font());
    laidOut.setDocumentMargin(0);
    laidOut.setHtml(label.text());
    const int needed = static_cast<int>(std::ceil(laidOut.idealWidth()));
    return needed <= label.width() ? QString() : QString("needs %1 px, has %2").arg(needed).arg(label.width());
  }
  return fitOf(label.fontMetrics(), label.text(), label.width(), 0);
}

// Why a control sized by its contents is narrower than they need (empty: it fits).
QString sizeFit(const QWidget& control) {
  const int needed = control.sizeHint().width();
  return needed <= control.width() ? QString() : QString("needs %1 px, has %2").arg(needed).arg(control.width());
}

// Everything root (a window or dialog) and its visible controls show.
void record(const QString& screen, QWidget& root, Snapshot& snapshot) {
  // Laid out as the player sees it: the layouts a changed text asked for done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (!root.windowTitle().isEmpty()) snapshot[screen + ":" + root.objectName() + "#title"] = {root.windowTitle(), {}, {}};
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root) || kDataControls.contains(widget->objectName())) continue;
    const QString key = screen + ":" + pathOf(*widget, root);
    const QWidget* parent = widget->parentWidget();
    if (auto* cool = qobject_cast<TCoolButton*>(widget)) {
      snapshot[key] = {cool->text(), {}, fitOf(cool->fontMetrics(), cool->text(), cool->width(), 2)};
    } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
      snapshot[key] = {push->text(), {}, fitOf(push->fontMetrics(), push->text(), push->width(), 8)};
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      snapshot[key] = {label->text(), {}, labelFit(*label)};
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      snapshot[key] = {check->text(), {}, sizeFit(*check)};
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      snapshot[key] = {items.join(" | "), {}, sizeFit(*box)};
    } else if (auto* image = qobject_cast<TImageButton*>(widget)) {
      const bool inside = image->x() >= 0 && image->geometry().right() < parent->width();
      snapshot[key] = {{}, image->Bitmap(), inside ? QString() : "its word picture lies outside its panel"};
    } else if (auto* view = qobject_cast<ImageView*>(widget)) {
      snapshot[key] = {{}, view->picture(), {}};
    } else if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
      snapshot[key] = {browser->documentTitle(), {}, {}};
    }
    // What a tooltip and a screen reader tell of it.
    if (!widget->toolTip().isEmpty()) snapshot[key + "#tooltip"] = {widget->toolTip(), {}, {}};
    if (!widget->accessibleName().isEmpty()) snapshot[key + "#name"] = {widget->accessibleName(), {}, {}};
    if (!widget->accessibleDescription().isEmpty()) {
      snapshot[key + "#description"] = {widget->accessibleDescription(), {}, {}};
    }
  }
}

const PackLevel& firstLevel() {
  static const PackLevel level = [] {
    const auto collection = PlayableCollection::readFile("1-microban-1.sok");
    return collection.isOk() && collection.value().level(1) ? *collection.value().level(1) : PackLevel{};
  }();
  return level;
}

// The keys of the bundled solution of the first pack's level 1.
std::vector<int> solutionKeys() {
  QFile file(QString(KRATOVAN_SOURCE_DIR) + "/levels/microban01/0001.sol");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto moves = parseLurd(file.readAll().toStdString());
  if (!moves.isOk()) return {};
  const auto state = gameStateOf(firstLevel());
  const auto replay = replayMoves(*state, moves.value(), false);
  if (!replay.isOk()) return {};
  std::vector<int> keys;
  for (std::uint16_t code : historyMoves(state->moveHistory, state->stepCount)) keys.push_back(keyOfMoveCode(code));
  return keys;
}

// Plays the window through its screens in the installed language, recording
// what each shows.
Snapshot playThrough() {
  Snapshot shown;
  WindowFixture fixture;
  for (const char* name : {"1-microban-1.sok", "2-microban-2.sok"}) {
    QFile::copy(QString(KRATOVAN_GAMEDIR) + "/" + name, name);
  }
  for (const char* name : {"kratovan.hlp", "kratovan_de.hlp"}) QFile::copy(QString(KRATOVAN_GAMEDIR) + "/" + name, name);
  Tsokoban& window = fixture.open();
  for (int i = 0; i < 200; ++i) window.startanimTimer();
  record("title", window, shown);
  // What a screen reader tells of the board, the data controls' own words.
  auto toldOfBoard = [&](const QString& screen) {
    shown[screen + ":position"] = {control<QWidget>(window, "controller")->accessibleDescription(), {}, {}};
    shown[screen + ":board"] = {control<QWidget>(window, "zeichenflaeche")->accessibleDescription(), {}, {}};
  };
  toldOfBoard("title");

  fixture.when<TLevelpac>([&](TLevelpac* chooser) {
    record("chooser", *chooser, shown);
    auto* list = control<QListWidget>(*chooser, "Liste");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    record("chooser selected", *chooser, shown);
    QTest::mouseClick(control<QPushButton>(*chooser, "weiter"), Qt::LeftButton);
  });
  window.FormKeyDown(KeyEnter);
  record("game", window, shown);
  toldOfBoard("game");

  // The level browser of the collection played, closed without a choice.
  fixture.when<LevelBrowser>([&](LevelBrowser* browser) {
    record("browser", *browser, shown);
    auto* grid = control<QListView>(*browser, "levels");
    QTest::keyClick(grid, Qt::Key_2);  // the number typed shows above the grid
    record("browser typed", *browser, shown);
    QTest::keyClick(grid, Qt::Key_Escape);
  });
  window.FormKeyDown(KeyBrowser);

  // The level editor on a copy of level 1: its checks and the live solver's
  // answer, then Normalise's word, then Play with the keeper taken away.
  window.FormKeyDown(KeyLetterE);
  auto* editor = window.findChild<LevelEditorWindow*>("leveleditor");
  editor->pauseTimer();
  for (int i = 0; i < 10000 && editor->liveSolver().searching(); ++i) {
    QThread::msleep(1);
    editor->solverTimer();
  }
  editor->solverTimer();
  record("editor", *editor, shown);
  editor->normaliseClick();
  record("editor normalised", *editor, shown);
  editor->newClick();
  editor->pauseTimer();
  editor->playClick();
  record("editor empty", *editor, shown);
  editor->close();

  // A paste of no level: the session's information, the game left as it was.
  QGuiApplication::clipboard()->setText("no level here");
  fixture.when<QMessageBox>([&](QMessageBox* box) {
    shown["paste:text"] = {box->text(), {}, {}};
    box->accept();
  });
  window.FormKeyDown(KeyPaste);

  // The settings dialog (F2), closed as it was.
  fixture.when<SettingsDialog>([&](SettingsDialog* dialog) {
    record("settings", *dialog, shown);
    QTest::mouseClick(control<QPushButton>(*dialog, "close"), Qt::LeftButton);
  });
  window.FormKeyDown(KeySettings);

  // Level 1 solved: the save question, then the best solution under the counts.
  fixture.when<Tmoviesafe>([&](Tmoviesafe* dialog) {
    record("save", *dialog, shown);
    QTest::mouseClick(control<QPushButton>(*dialog, "UNein"), Qt::LeftButton);
  });
  for (int key : solutionKeys()) window.FormKeyDown(key);
  record("solved", window, shown);

  // The box pushed into a corner, then Solve: the solver's message.
  window.FormKeyDown(KeyEnter);
  window.FormKeyDown(KeyDown);
  window.FormKeyDown(KeyRight);
  fixture.when<QMessageBox>([&](QMessageBox* box) {
    shown["solver message:text"] = {box->text(), {}, {}};
    record("solver message", *box, shown);
    box->accept();
  });
  window.FormKeyDown(KeyLetterS);

  // Both moves back, a solve: its panel, then the solution in the movie panel
  // with the notice over the board.
  window.FormKeyDown(KeyBackspace);
  window.FormKeyDown(KeyBackspace);
  window.FormKeyDown(KeyLetterS);
  record("solving", window, shown);
  auto* solverTimer = window.findChild<QTimer*>("solvertimer");
  for (int i = 0; i < 10000 && solverTimer->isActive(); ++i) {
    QThread::msleep(1);
    window.solvertimerTimer();
  }
  record("solution", window, shown);
  window.findChild<SolverPanel*>("solverfeld")->showProgress({true, "00:00:01", "12"});
  record("hint", window, shown);
  window.findChild<SolverPanel*>("solverfeld")->hide();

  window.FormKeyDown(KeyHelp);
  auto* help = window.findChild<HelpWindow*>();
  record("help", *help, shown);
  shown["help:text"] = {help->browser->toPlainText().left(300), {}, {}};
  window.FormKeyDown(KeyEscape);

  const QStringList lines(kMaxWholeLines + 8, "x");
  shown["error box:more"] = {errorBoxText(lines.join('\n')).text.section('\n', -1), {}, {}};
  return shown;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  // Fails a test at once when a modal dialog comes up that it does not answer.
  ModalWatchdog watchdog_;

 public:
  // Before the application: a 640 x 480 screen.
  static void initMain() {
    static QTemporaryDir folder;
    if (!folder.isValid() || !useOffscreenScreen(QSize(640, 480), folder.path())) qFatal("no screen set up");
  }

 private slots:
  // The settings go to a folder of the test's own (test::useTestSettings).
  void initTestCase() { useTestSettings(); }

  void theSettingOverridesTheLocale() {
    const struct {
      const char* setting;
      QLocale locale;
      Language expected;
    } cases[] = {
        {"", QLocale(QLocale::German, QLocale::Germany), Language::German},
        {"", QLocale(QLocale::German, QLocale::Austria), Language::German},
        {"", QLocale::c(), Language::English},
        {"", QLocale(QLocale::English, QLocale::UnitedKingdom), Language::English},
        {"", QLocale(QLocale::French, QLocale::France), Language::English},
        {"en", QLocale(QLocale::German, QLocale::Germany), Language::English},
        {"de", QLocale::c(), Language::German},
        {"fr", QLocale(QLocale::German, QLocale::Switzerland), Language::German},
    };
    for (const auto& c : cases) {
      QCOMPARE(chooseLanguage(c.setting, c.locale), c.expected);
    }
    // The tests run in the C locale: the stored setting alone makes it German.
    QSettings("kratovan", "kratovan").setValue(kLanguageKey, "de");
    QCOMPARE(configuredLanguage(), Language::German);
    QSettings("kratovan", "kratovan").setValue(kLanguageKey, "");
    QCOMPARE(configuredLanguage(), Language::English);
  }

  void germanLoadsWithQtsOwnButtons() {
    QCOMPARE(QCoreApplication::translate("kratovan::WindowControls", "UNDO"), QString("UNDO"));
    {
      const InstalledLanguage german(Language::German);
      QVERIFY(german.loaded());
      QCOMPARE(QCoreApplication::translate("kratovan::WindowControls", "UNDO"), QString("ZURÜCK"));
      QCOMPARE(QLocale().toString(1234567), QString("1.234.567"));
      if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
      }
    }
    // Gone with it: English again.
    QCOMPARE(QCoreApplication::translate("kratovan::WindowControls", "UNDO"), QString("UNDO"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    QVERIFY(InstalledLanguage(Language::English).loaded());
  }

  void theCoreMessagesAreTranslatedByTheirTemplates() {
    TempWorkDir dir;
    std::filesystem::create_directory("folder");
    const std::string missing = readInputFile("missing.sok", kMaxInputSize, InputKind::kRegularFile).status().message();
    const std::string folder = readInputFile("folder", kMaxInputSize, InputKind::kRegularFile).status().message();
    const struct {
      std::string core;
      QString german;
    } cases[] = {
        // the core's own messages, as it writes them
        {folder, "Die Datei \"folder\" lässt sich nicht öffnen: sie ist ein Ordner, keine gewöhnliche Datei"},
        {missing, "Die Datei \"missing.sok\" lässt sich nicht öffnen: " +
                      QString::fromStdString(missing.substr(missing.rfind(": ") + 2))},
        // a part of a part, with the numbers written the German way
        {"The solver gave up after 3.5 s (1,234,567 positions searched) without finding a solution. The position "
         "may still be solvable.",
         "Der Löser hat nach 3,5 s aufgegeben (1.234.567 Stellungen durchsucht), ohne eine Lösung zu finden. Die "
         "Stellung kann trotzdem lösbar sein."},
        {"No hint: the solver gave up at its memory limit of 1024 MB (1 position searched) without finding a "
         "solution. The position may still be solvable.",
         "Kein Tipp: Der Löser hat an seiner Speichergrenze von 1.024 MB aufgegeben (1 Stellung durchsucht), ohne "
         "eine Lösung zu finden. Die Stellung kann trotzdem lösbar sein."},
        {"Resumed at move 84", "Weiter bei Zug 84"},
        // the level editor's checks: counts within counts, a number only for a count
        {"3 boxes, 2 goals (1 box to spare)", "3 Kisten, 2 Ziele (1 Kiste übrig)"},
        {"1 box, 1 goal", "1 Kiste, 1 Ziel"},
        {"2 boxes and 1 goal out of the keeper's reach", "2 Kisten und 1 Ziel außer Reichweite des Lagerarbeiters"},
        {"not checked: The solver ran out of memory.", "nicht geprüft: Dem Löser ist der Speicher ausgegangen."},
        {"A level of this collection cannot be played:\nlevel 3 (line 20): 3 boxes but 4 goals",
         "Ein Level dieser Sammlung ist nicht spielbar:\nlevel 3 (line 20): 3 boxes but 4 goals"},
        // the first line of a message of several lines, the lines that follow as they are
        {"Some levels of this collection cannot be played:\nlevel 3 (line 20): the level has no keeper",
         "Einige Level dieser Sammlung sind nicht spielbar:\nlevel 3 (line 20): the level has no keeper"},
        // a message the table does not know stays as the core wrote it
        {"Records file \"records.db\" is damaged", "Records file \"records.db\" is damaged"},
    };
    for (const auto& c : cases) QCOMPARE(translatedCoreMessage(c.core), QString::fromStdString(c.core));
    const InstalledLanguage german(Language::German);
    for (const auto& c : cases) QCOMPARE(translatedCoreMessage(c.core), c.german);
    for (const QString& source : coreMessageTemplates()) {
      QVERIFY2(QCoreApplication::translate("kratovan::core", source.toUtf8().constData()) != source ||
                   kSameInGerman.contains(source),
               qPrintable("no German for the core's message \"" + source + "\""));
    }
  }

  // The window's own messages made outside a window class: a skin of the
  // wrong size in German, and English again once German is gone.
  void theSkinsMessagesAreTranslated() {
    const QImage wrong(40, 30, QImage::Format_RGB32);
    const QString english = QString::fromStdString(Skin::fromImage(wrong, "odd").status().message());
    QVERIFY(english.startsWith("The skin \"odd\" is 40 x 30 pixels"));
    {
      const InstalledLanguage german(Language::German);
      QCOMPARE(QString::fromStdString(Skin::fromImage(wrong, "odd").status().message()),
               QString("Der Skin „odd“ ist 40 x 30 Pixel groß: Ein Skin ist ein Bild aus 4 x 4 quadratischen "
                       "Kacheln, so breit wie hoch."));
    }
    QCOMPARE(QString::fromStdString(Skin::fromImage(wrong, "odd").status().message()), english);
  }

  // Lists every control, screen by screen, whose text or word picture is the
  // English one in German, and every German text too wide for its control.
  void everyTextOfTheWindowIsGermanAndFits() {
    const Snapshot english = playThrough();
    Snapshot german;
    {
      const InstalledLanguage language(Language::German);
      german = playThrough();
    }
    QVERIFY(english.contains("game:sokoban/gamefeld/Steps"));
    QCOMPARE(english.value("game:sokoban/gamefeld/Steps").text, QString("Steps"));
    QCOMPARE(german.value("game:sokoban/gamefeld/Steps").text, QString("Züge"));
    QVERIFY(german.value("solution:sokoban/noticefeld").text.startsWith("Lösung: "));
    QVERIFY(english.value("help:text").text.contains("Keyboard"));
    QVERIFY(german.value("help:text").text.contains("Tastatur"));
    QCOMPARE(german.value("error box:more").text, QString("und 10 weitere"));
    // The screens of the browser, the editor, the settings and the paste were reached.
    QCOMPARE(german.value("browser:LevelBrowser/play").text, QString("Spielen"));
    QVERIFY(german.value("editor:leveleditor/editorfeld/editoranswer").text.startsWith("lösbar: "));
    QCOMPARE(german.value("settings:settings/language").text, QString("wie das System | English | Deutsch"));
    QVERIFY(german.value("paste:text").text.startsWith("In der Zwischenablage steht kein spielbarer Sokoban-Level"));
    QStringList untranslated, tooWide;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
      const Shown& en = it.value();
      if (!german.contains(it.key())) {
        untranslated << it.key() + ": shows in English only";
        continue;
      }
      const Shown& de = german.value(it.key());
      const bool samePicture = std::any_of(kSamePictures.begin(), kSamePictures.end(), [&](const QString& part) {
        return part.endsWith('/') ? it.key().contains(part) : it.key().endsWith(part);
      });
      const bool same = en.picture.isNull() ? en.text == de.text && !sameInBoth(it.key(), en.text)
                                            : en.picture == de.picture && !samePicture;
      if (same) untranslated << it.key() + ": \"" + en.text + "\"" + (en.picture.isNull() ? "" : " (word picture)");
    }
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
      if (!it.value().fitProblem.isEmpty()) tooWide << it.key() + ": \"" + it.value().text + "\" " + it.value().fitProblem;
      if (!english.contains(it.key())) untranslated << it.key() + ": shows in German only";
    }
    QString report;
    if (!untranslated.isEmpty()) report += "\nnot translated:\n  " + untranslated.join("\n  ");
    if (!tooWide.isEmpty()) report += "\ntoo wide at 640 x 480:\n  " + tooWide.join("\n  ");
    if (!report.isEmpty()) qWarning().noquote() << report;  // whole: a failure's message is cut short
    QVERIFY2(report.isEmpty(), qPrintable(report));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
