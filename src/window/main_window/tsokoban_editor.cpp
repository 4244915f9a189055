// The main window and the level editor: E opens the editor on a copy of the
// level shown (read back from the text the session copies of it, so that the
// editor sees exactly the level as it started), the editor's Play opens its
// level in the game as a pasted level, and E or Escape goes back to the editor
// with its edits. The editor is a window of its own, made on first use.
#include <QFile>

#include "editor/level_editor_window.h"
#include "editor/level_shape_edits.h"
#include "levels/level_pack_chooser.h"
#include "levels/text_collection.h"
#include "main_window/tsokoban.h"
#include "ui/text_encoding.h"

namespace kratovan {
namespace {

// The first level of a text, as the editor takes it; nothing for a text
// without one.
std::optional<EditedLevel> editedLevelOfText(const std::string& utf8) {
  TextLevelReader reader(utf8);
  const std::optional<TextLevel> text = reader.next();
  if (!text) return std::nullopt;
  const auto placed = placeTextBoard(*text);
  if (!placed.isOk()) return std::nullopt;
  PackLevel level;
  level.board = placed.value().board;
  level.keeperX = placed.value().keeperX;
  level.keeperY = placed.value().keeperY;
  EditedLevel edited = trimmedLevel(editedLevelOf(level));
  edited.title = text->title.value_or("");
  edited.author = text->author.value_or("");
  return edited;
}

}  // namespace

LevelEditorWindow& Tsokoban::levelEditor() {
  if (!editor_) {
    editor_ = new LevelEditorWindow(graphics_, this);
    connect(editor_, &LevelEditorWindow::playRequested, this, &Tsokoban::playFromEditor);
    // A level saved may be a new collection: the chooser lists the files anew.
    connect(editor_, &LevelEditorWindow::levelSaved, this, [this] {
      if (Levelpac_) Levelpac_->forgetListing();
    });
  }
  return *editor_;
}

void Tsokoban::editorKey(int key) {
  const GameState& state = session_->state();
  if (playingEdited_ && (key == KeyLetterE || !session_->searching())) {
    playingEdited_ = false;
    LevelEditorWindow& editor = levelEditor();
    editor.show();
    editor.raise();
    editor.activateWindow();
    return;
  }
  // On the title screen, and while a sequence runs, E is any other key.
  if (key != KeyLetterE || state.titleShown || state.autopilotBusy) return session_->keyDown(key, KeySource::Player);
  const std::optional<CopiedLevel> copied = session_->copyLevel();
  if (!copied) return;
  const std::string utf8 = decodedText(copied->text, copied->encoding).toUtf8().toStdString();
  const std::optional<EditedLevel> level = editedLevelOfText(utf8);
  if (!level) return;
  levelEditor().edit(*level, QFile::decodeName(state.packName.c_str()).toStdString());
}

void Tsokoban::playFromEditor(const QString& levelText) {
  levelEditor().hide();
  session_->paste(levelText.toUtf8().toStdString());
  playingEdited_ = !session_->state().titleShown;
  raise();
  activateWindow();
  controls_.controller->setFocus();
}

}  // namespace kratovan
