#include "editor/level_editor.h"

namespace kratovan {

LevelEditor::LevelEditor(EditedLevel start) : level_(std::move(start)) {}

void LevelEditor::beginStroke(EditorTool tool) {
  endStroke();
  stroke_.active = true;
  stroke_.changed = false;
  stroke_.tool = tool;
  stroke_.before = level_;
  stroke_.painted.assign(static_cast<std::size_t>(level_.board.cellCount()), 0);
}

bool LevelEditor::paint(int& x, int& y) {
  if (!stroke_.active) return false;
  const int oldX = x, oldY = y, oldWidth = level_.board.width(), oldHeight = level_.board.height();
  if (!growToReach(level_, x, y)) return false;
  const bool grew = level_.board.width() != oldWidth || level_.board.height() != oldHeight;
  if (grew) {
    // The board grew: the marks of the cells painted move with their cells.
    std::vector<std::uint8_t> moved(static_cast<std::size_t>(level_.board.cellCount()), 0);
    const int dx = x - oldX, dy = y - oldY;
    for (int cx = 1; cx <= oldWidth; ++cx) {
      for (int cy = 1; cy <= oldHeight; ++cy) {
        if (stroke_.painted[static_cast<std::size_t>((cx - 1) * oldHeight + (cy - 1))]) {
          moved[static_cast<std::size_t>(level_.board.index(cx + dx, cy + dy))] = 1;
        }
      }
    }
    stroke_.painted = std::move(moved);
    stroke_.changed = true;
    ++revision_;
  }
  std::uint8_t& painted = stroke_.painted[static_cast<std::size_t>(level_.board.index(x, y))];
  if (painted) return grew;
  painted = 1;
  if (!paintCell(level_, stroke_.tool, x, y)) return grew;
  stroke_.changed = true;
  ++revision_;
  return true;
}

void LevelEditor::endStroke() {
  if (!stroke_.active) return;
  stroke_.active = false;
  if (stroke_.changed && !(stroke_.before == level_)) remember(stroke_.before);
  stroke_.painted.clear();
}

bool LevelEditor::replace(const EditedLevel& edited) {
  endStroke();
  if (edited == level_) return false;
  remember(level_);
  level_ = edited;
  ++revision_;
  return true;
}

bool LevelEditor::setTitle(const std::string& title) {
  EditedLevel edited = level_;
  edited.title = title;
  return replace(edited);
}

bool LevelEditor::setAuthor(const std::string& author) {
  EditedLevel edited = level_;
  edited.author = author;
  return replace(edited);
}

bool LevelEditor::undo() {
  endStroke();
  if (undo_.empty()) return false;
  redo_.push_back(std::move(level_));
  level_ = std::move(undo_.back());
  undo_.pop_back();
  ++revision_;
  return true;
}

bool LevelEditor::redo() {
  endStroke();
  if (redo_.empty()) return false;
  undo_.push_back(std::move(level_));
  level_ = std::move(redo_.back());
  redo_.pop_back();
  ++revision_;
  return true;
}

void LevelEditor::remember(const EditedLevel& before) {
  if (undo_.size() == kUndoDepth) undo_.erase(undo_.begin());
  undo_.push_back(before);
  redo_.clear();
}

}  // namespace kratovan
