// BoardRenderer: composes the 15 x 15 board from the pre-cut sprites into the
// 555 x 555 work bitmap (37-pixel cells), copies it to the display bitmap and
// shows that scaled, nearest pixel, on the board image. A board of another size
// (a text level larger than 15 x 15) is drawn whole on the same image in square
// cells, centred (ui/scaled_board.h), its floor outside the walls as the
// navy around it, and zoomed when its cells come out small (ui/board_zoom.h),
// scrolled to keep the keeper in view. Also the keeper's blink. Reads the game
// state, the selected box and the planner's marks and the solver's marks (a
// lost box, a hint's box and target); changes only pictures, its zoom and its
// own blink flag. While the board
// image's picture is the one it drew last, a redraw rescales and repaints only
// the pixels whose source changed, which gives the same picture as rescaling
// all of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/game_state.h"
#include "session/game_session.h"
#include "ui/graphics.h"
#include "ui/image_view.h"
#include "ui/board_zoom.h"
#include "ui/nearest_scaler.h"
#include "ui/scaled_board.h"
#include "ui/skin_board.h"

namespace kratovan {

class BoardRenderer {
 public:
  // isPushTarget(x, y): the planner's target test.
  BoardRenderer(Graphics& graphics, ImageView& boardImage, const GameState& state,
                std::function<bool(int, int)> isPushTarget);

  // The solver's marks each redraw draws: the deadlock mark over the boxes that
  // make the position lost, the hint's marks over its box and on its target.
  void setMarks(std::function<BoardMarks()> marks) { marks_ = std::move(marks); }
  // The selected box, highlighted beside its targets.
  void setSelection(std::function<std::optional<BoardCell>()> selected) { selected_ = std::move(selected); }
  // A new level is about to be drawn: its shape (the floor outside its walls)
  // is read from the board at the next redraw, and a zoomed view centres on the
  // keeper again.
  void levelChanged();
  // Where the cells of the board lie on the board image now.
  BoardGeometry geometry() const;
  // The zoom: one step in or out, or the whole board; true when the board was
  // drawn anew.
  bool zoomIn();
  bool zoomOut();
  bool zoomFit();
  const BoardZoom& zoom() const { return zoom_; }
  // With a skin (not owned; null for the game's own artwork) every board is
  // drawn with it (ui/skin_board.h); the caller redraws.
  void setSkin(const Skin* skin) { skin_ = skin; }
  // Redraws the whole board and shows it; the caller hides the title image.
  void redrawBoard(bool eyesOpen);
  // Draws a sprite pair for the cell square whose top-left pixel is (px, py).
  void drawSprite(int px, int py, const SpritePair& pair);
  // Copies the rectangle from workBitmap into displayBitmap, then shows the whole
  // displayBitmap scaled over the board image.
  void showBoardArea(int left, int top, int right, int bottom);
  // One tick of the blink timer: eyes closed open again; open eyes close when
  // randomBit() gives 0.
  void zwinkernTimer(const std::function<int()>& randomBit);
  // The keeper is drawn blinking.
  bool eyesClosed() const { return eyesClosed_; }

 private:
  void redrawScaledBoard(bool eyesOpen);
  void redrawSkinBoard();
  BoardOverlay followedOverlay();
  void drawCellContent(int px, int py, std::uint8_t code);
  void drawBoxMarks(int px, int py, BoardCell cell, const BoardMarks& marks, const std::optional<BoardCell>& selected);
  // Gives the board image a picture of its own size; true if it is the one
  // last drawn and untouched since.
  bool preparePicture();
  void remember(const QImage& display, const QImage& picture);

  Graphics& graphics_;
  ImageView& boardImage_;
  const GameState& state_;
  std::function<bool(int, int)> isPushTarget_;
  std::function<BoardMarks()> marks_;
  std::function<std::optional<BoardCell>()> selected_;
  BoardZoom zoom_;
  std::vector<std::uint8_t> outside_;  // the level's floor outside its walls, by Board::index
  bool shapeStale_ = false;  // levelChanged() was called: the shape is read at the next redraw
  NearestScaler scaler_;
  ScaledBoard scaled_;
  const Skin* skin_ = nullptr;
  SkinBoard skinBoard_;
  bool eyesClosed_ = false;
  // Cache keys of the display bitmap and the board picture as last shown: while
  // both are unchanged the picture is the scaled display bitmap, and a redraw
  // only rescales the pixels that differ.
  qint64 shownDisplayKey_ = 0;
  qint64 shownPictureKey_ = 0;
};

}  // namespace kratovan
