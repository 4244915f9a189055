// ToolPalette: the editor's six tools as picture buttons in the game's look,
// each the tool's own sprite on a floor tile with its key letter, the chosen
// one framed in yellow. Knows nothing of edits: it reports the tool chosen.
#pragma once

#include <QWidget>
#include <array>

#include "editor/edited_level.h"
#include "ui/graphics.h"

namespace kratovan {

class TImageButton;

// The tools in the palette's order, with the keys that choose them.
struct ToolEntry {
  EditorTool tool;
  const char* name;  // the button's object name
  char key;          // its letter; the digits 1..6 choose them in this order too
  const char* tip;   // the tooltip, English (translated where it is shown)
};
inline constexpr std::array<ToolEntry, 6> kEditorTools = {{
    {EditorTool::Wall, "toolwall", 'W', QT_TRANSLATE_NOOP("kratovan::ToolPalette", "Wall (W)")},
    {EditorTool::Floor, "toolfloor", 'F', QT_TRANSLATE_NOOP("kratovan::ToolPalette", "Floor (F)")},
    {EditorTool::Goal, "toolgoal", 'G', QT_TRANSLATE_NOOP("kratovan::ToolPalette", "Goal (G)")},
    {EditorTool::Box, "toolbox", 'B', QT_TRANSLATE_NOOP("kratovan::ToolPalette", "Box (B)")},
    {EditorTool::Keeper, "toolkeeper", 'K', QT_TRANSLATE_NOOP("kratovan::ToolPalette", "Keeper (K)")},
    {EditorTool::Erase, "toolerase", 'X',
     QT_TRANSLATE_NOOP("kratovan::ToolPalette", "Eraser (X; the right button erases too)")},
}};

class ToolPalette : public QWidget {
  Q_OBJECT

 public:
  ToolPalette(const Graphics& graphics, QWidget* parent = nullptr);

  EditorTool tool() const { return tool_; }
  void choose(EditorTool tool);

 signals:
  void toolChosen(EditorTool tool);

 private:
  void paintButtons();

  const Graphics& graphics_;
  EditorTool tool_ = EditorTool::Wall;
  std::array<TImageButton*, 6> buttons_{};
};

}  // namespace kratovan
