// The editor's level model: painting with each tool (a box onto a goal, the
// keeper onto a goal, the eraser's layers), strokes as single edits with undo
// and redo, and the board growing when a stroke reaches just off its edge.
#include <gtest/gtest.h>

#include "editor/editor_support.h"
#include "editor/level_editor.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

using Rows = std::vector<std::string>;

TEST(PaintCell, EachToolOnEachKindOfCell) {
  struct Case {
    const char* what;
    Rows before;
    EditorTool tool;
    Rows after;
    bool changed;
  };
  // Cell (2, 1) is painted every time.
  const Case cases[] = {
      {"wall on floor", {"@  "}, EditorTool::Wall, {"@# "}, true},
      {"wall takes the keeper's cell", {" @ "}, EditorTool::Wall, {" # "}, true},
      {"goal under a box", {"@$ "}, EditorTool::Goal, {"@* "}, true},
      {"box onto a goal", {"@. "}, EditorTool::Box, {"@* "}, true},
      {"goal under the keeper", {" @ "}, EditorTool::Goal, {" + "}, true},
      {"box takes the keeper's cell", {" + "}, EditorTool::Box, {" * "}, true},
      {"goal on a wall", {"@# "}, EditorTool::Goal, {"@. "}, true},
      {"floor clears a box on goal", {"@* "}, EditorTool::Floor, {"@  "}, true},
      {"floor keeps the keeper", {" + "}, EditorTool::Floor, {" @ "}, true},
      {"keeper moves off his old cell", {"@  "}, EditorTool::Keeper, {" @ "}, true},
      {"keeper onto a goal", {"@. "}, EditorTool::Keeper, {" + "}, true},
      {"keeper onto a box on goal leaves the goal", {"@* "}, EditorTool::Keeper, {" + "}, true},
      {"keeper onto a wall", {"@# "}, EditorTool::Keeper, {" @ "}, true},
      {"eraser takes the keeper first", {" + "}, EditorTool::Erase, {" . "}, true},
      {"eraser takes the box before the goal", {"@* "}, EditorTool::Erase, {"@. "}, true},
      {"eraser takes a wall", {"@# "}, EditorTool::Erase, {"@  "}, true},
      {"the same wall again changes nothing", {"@# "}, EditorTool::Wall, {"@# "}, false},
      {"the keeper where he stands changes nothing", {" @ "}, EditorTool::Keeper, {" @ "}, false},
  };
  for (const Case& c : cases) {
    EditedLevel level = editedFromRows(c.before);
    EXPECT_EQ(paintCell(level, c.tool, 2, 1), c.changed) << c.what;
    EXPECT_EQ(rowsOf(level), c.after) << c.what;
  }
}

TEST(LevelEditor, AStrokeIsOneEditAndPaintsEachCellOnce) {
  LevelEditor editor(editedFromRows({"@****", "     "}));
  editor.beginStroke(EditorTool::Erase);
  // A drag over cells 2..4 and back over 3 and 2: each loses its top layer once.
  for (int x : {2, 3, 4, 3, 2}) {
    int cx = x, cy = 1;
    editor.paint(cx, cy);
  }
  editor.endStroke();
  EXPECT_EQ(rowsOf(editor.level()), (Rows{"@...*", "     "}));
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(rowsOf(editor.level()), (Rows{"@****", "     "}));
  EXPECT_FALSE(editor.canUndo());
  ASSERT_TRUE(editor.redo());
  EXPECT_EQ(rowsOf(editor.level()), (Rows{"@...*", "     "}));
  // A new edit ends what redo could bring back.
  ASSERT_TRUE(editor.undo());
  editor.beginStroke(EditorTool::Wall);
  int x = 1, y = 2;
  EXPECT_TRUE(editor.paint(x, y));
  editor.endStroke();
  EXPECT_FALSE(editor.canRedo());
  EXPECT_EQ(rowsOf(editor.level()), (Rows{"@****", "#    "}));
}

TEST(LevelEditor, AStrokeThatChangesNothingLeavesNoEdit) {
  LevelEditor editor(editedFromRows({"@##"}));
  const auto revision = editor.revision();
  editor.beginStroke(EditorTool::Wall);
  int x = 2, y = 1;
  EXPECT_FALSE(editor.paint(x, y));
  editor.endStroke();
  EXPECT_FALSE(editor.canUndo());
  EXPECT_EQ(editor.revision(), revision);
}

TEST(LevelEditor, PaintingJustOffTheEdgeGrowsTheBoard) {
  LevelEditor editor(editedFromRows({"@$ ", "   ", "   "}));
  editor.beginStroke(EditorTool::Erase);
  int x = 2, y = 1;
  editor.paint(x, y);  // the box goes
  // Off the left edge and above the top: the board grows by a column and a
  // row, and the cell painted so far moves with the rest, so that going back
  // over it erases nothing more.
  x = 0, y = 0;
  EXPECT_TRUE(editor.paint(x, y));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(editor.level().board.width(), 4);
  EXPECT_EQ(editor.level().board.height(), 4);
  EXPECT_EQ(editor.level().keeperX, 2);
  EXPECT_EQ(editor.level().keeperY, 2);
  x = 2, y = 2;  // the keeper's cell, not painted yet in this stroke
  EXPECT_TRUE(editor.paint(x, y));
  x = 3, y = 2;  // the box's old cell, painted already
  EXPECT_FALSE(editor.paint(x, y));
  editor.endStroke();
  EXPECT_FALSE(editor.level().hasKeeper());
  // Growth and paint are one edit.
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(rowsOf(editor.level()), (Rows{"@$ ", "   ", "   "}));
  // Two cells off the board, or beyond the largest board, change nothing.
  editor.beginStroke(EditorTool::Wall);
  x = -1, y = 1;
  EXPECT_FALSE(editor.paint(x, y));
  editor.endStroke();
  EditedLevel widest;
  widest.board = Board(kMaxBoardSide, 3);
  LevelEditor wide(widest);
  wide.beginStroke(EditorTool::Wall);
  x = kMaxBoardSide + 1, y = 1;
  EXPECT_FALSE(wide.paint(x, y));
  EXPECT_EQ(wide.level().board.width(), kMaxBoardSide);
}

TEST(LevelEditor, CaptionsAndReplacementsAreEditsToo) {
  LevelEditor editor;
  EXPECT_TRUE(editor.setTitle("Ünë"));
  EXPECT_FALSE(editor.setTitle("Ünë"));
  EXPECT_TRUE(editor.replace(editedFromRows({"#@#"})));
  EXPECT_EQ(editor.level().title, "");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.level().title, "Ünë");
  EXPECT_EQ(editor.level().board.width(), kNewLevelWidth);
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.level(), EditedLevel{});
}

TEST(LevelEditor, UndoKeepsTheLastEditsOnly) {
  LevelEditor editor;
  for (std::size_t i = 0; i < LevelEditor::kUndoDepth + 5; ++i) editor.setTitle(std::to_string(i));
  std::size_t undone = 0;
  while (editor.undo()) ++undone;
  EXPECT_EQ(undone, LevelEditor::kUndoDepth);
  EXPECT_EQ(editor.level().title, "4");
}

TEST(EditedLevelOf, ACollectionLevelBecomesAnEditableCopy) {
  PackLevel pack;
  pack.board = Board(2, 1);
  cellAt(static_cast<CompactBoard&>(pack.board), 2, 1) = CellWall;
  pack.keeperX = 1;
  pack.keeperY = 1;
  const EditedLevel edited = editedLevelOf(pack);
  EXPECT_EQ(rowsOf(edited), (Rows{"@# ", "   ", "   "}));
}

}  // namespace
