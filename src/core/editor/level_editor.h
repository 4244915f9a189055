// LevelEditor: the edits of one level in the editor, with undo and redo of
// every edit. A stroke (a press, the drag that follows, the release) is one
// edit however many cells it paints, and paints each cell at most once; a
// stroke just off the board grows the board to reach it. Normalise and the
// captions are edits of their own. The editor window drives it; no Qt, no I/O.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/edited_level.h"

namespace kratovan {

class LevelEditor {
 public:
  // How many edits undo can take back; older ones are forgotten.
  static constexpr std::size_t kUndoDepth = 1000;

  explicit LevelEditor(EditedLevel start = {});

  const EditedLevel& level() const { return level_; }
  // Grows by one on every change of the level (edits, undo, redo), so that a
  // reader sees whether the level it checked is still the one edited.
  std::uint64_t revision() const { return revision_; }

  // --- strokes: begin, paint any number of cells, end
  void beginStroke(EditorTool tool);
  // Paints cell (x, y) with the stroke's tool; a cell one step off the board
  // grows it first (x and y then name the cell on the grown board). True when
  // the level changed.
  bool paint(int& x, int& y);
  void endStroke();
  bool inStroke() const { return stroke_.active; }

  // --- whole edits
  // Replaces the level by edited as one edit (normalise, a new board); false
  // when it is the same level.
  bool replace(const EditedLevel& edited);
  bool setTitle(const std::string& title);
  bool setAuthor(const std::string& author);

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // Takes back the last edit (ending a stroke first); false when there is none.
  bool undo();
  bool redo();

 private:
  void remember(const EditedLevel& before);

  struct Stroke {
    bool active = false;
    bool changed = false;
    EditorTool tool = EditorTool::Wall;
    EditedLevel before;
    std::vector<std::uint8_t> painted;  // by cell index of the board as it is now
  } stroke_;
  EditedLevel level_;
  std::uint64_t revision_ = 0;
  std::vector<EditedLevel> undo_;
  std::vector<EditedLevel> redo_;
};

}  // namespace kratovan
