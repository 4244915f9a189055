// The main window and the level browser: B from the game shows the browser of
// the collection being played with the running level selected, and the
// chooser's "Levels…" shows it for the collection selected there. A level
// chosen opens through the game session as the level keys open one; Escape
// leaves the game as it was, the clock stood still meanwhile. Its "New level…"
// and "Edit a copy…" close it and open the level editor, on an empty board or
// on a copy of the level selected.
#include <QApplication>
#include <QLineEdit>

#include "editor/edited_level.h"
#include "editor/level_editor_window.h"
#include "editor/level_shape_edits.h"
#include "levels/level_browser.h"
#include "levels/level_pack.h"
#include "main_window/tsokoban.h"
#include "session/open_collection.h"
#include "ui/screen.h"
#include "ui/text_encoding.h"

namespace kratovan {
namespace {

// The browser takes this share of the window (percent), at least this size.
constexpr int kBrowserPercent = 85;
constexpr QSize kSmallestBrowser(620, 460);

// A copy of level number of the collection file for the editor, its captions
// in UTF-8; nothing for a level that cannot be read or played.
std::optional<EditedLevel> editedCopyOf(const std::string& file, int number) {
  auto opened = OpenCollection::openFile(file);
  if (!opened.isOk()) return std::nullopt;
  auto state = std::make_unique<GameState>();
  const auto captions = opened.value().load(*state, number);
  if (!captions.isOk()) return std::nullopt;
  EditedLevel edited = trimmedLevel(editedLevelOf(levelOfPosition(*state)));
  edited.title = decodedText(captions.value().title, opened.value().encoding()).toStdString();
  edited.author = decodedText(captions.value().author, opened.value().encoding()).toStdString();
  return edited;
}

}  // namespace

std::optional<Tsokoban::ChosenLevel> Tsokoban::browseLevels(const std::string& file, std::optional<int> selected) {
  // Over the chooser when it asks, so that the browser stacks above it.
  QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
  LevelBrowser browser(session_->catalog(), graphics_, file, selected, over);
  if (!browser.ok()) {
    showError(browser.error().toStdString());
    return std::nullopt;
  }
  if (!browser.error().isEmpty()) showError(browser.error().toStdString());
  const QSize screen = screenSize();
  browser.resize(QSize(screen.width() * kBrowserPercent / 100, screen.height() * kBrowserPercent / 100)
                     .expandedTo(kSmallestBrowser));
  centreOnScreen(browser);
  // The editor is a window of its own: it opens once the modal browser has closed.
  std::optional<std::optional<int>> toEdit;  // a new level (inner nothing) or a copy of a level
  browser.setEditing(true);
  connect(&browser, &LevelBrowser::newLevelRequested, &browser, [&](const QString&) {
    toEdit.emplace(std::nullopt);
    browser.reject();
  });
  connect(&browser, &LevelBrowser::editLevelRequested, &browser, [&](const QString&, int number) {
    toEdit.emplace(number);
    browser.reject();
  });
  const bool chosen = browser.exec() == QDialog::Accepted && browser.chosenLevel();
  if (toEdit) {
    std::optional<EditedLevel> start;
    if (*toEdit) start = editedCopyOf(file, **toEdit);
    levelEditor().edit(start, *toEdit ? file : std::string());
    return std::nullopt;
  }
  if (!chosen) return std::nullopt;
  return ChosenLevel{file, *browser.chosenLevel(), browser.chosenOpening()};
}

void Tsokoban::browserKey() {
  const std::string file = session_->collectionFile();
  if (file.empty()) return showErrorBox(tr("The levels pasted from the clipboard are no collection file to browse."));
  const auto running = parseLevelNumber(session_->state().levelNumber);
  const bool ticking = zeittime_->isActive();
  zeittime_->stop();
  const std::optional<ChosenLevel> chosen = browseLevels(file, running.isOk() ? static_cast<int>(running.value()) : session_->levelShown());
  if (ticking) zeittime_->start();
  controls_.controller->setFocus();
  if (chosen) session_->openLevel(chosen->file, chosen->number, chosen->how);
}

void Tsokoban::openChosenLevel() {
  if (!chosenLevel_) return;
  const ChosenLevel chosen = *chosenLevel_;
  chosenLevel_.reset();
  if (session_->collectionFile() == chosen.file) session_->openLevel(chosen.file, chosen.number, chosen.how);
}

}  // namespace kratovan
