// EditorBoardView: the editor's board on screen. It shows the picture
// EditorPicture draws of the scene it is given (drawn again only when the
// scene or the view's size changes) and turns mouse presses and drags into
// cells: the left button paints with the chosen tool, the right button erases;
// cells of the ring round the board are reported too (x or y 0 or one past
// the last). Knows nothing of edits.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "editor/editor_picture.h"
#include "game/game_state.h"
#include "ui/graphics.h"

namespace kratovan {

class EditorBoardView : public QWidget {
  Q_OBJECT

 public:
  EditorBoardView(const Graphics& graphics, QWidget* parent = nullptr);

  // Shows this scene; the vectors it points to are copied.
  void showScene(const Board& board, int keeperX, int keeperY, int facing, const std::vector<std::uint8_t>& inside,
                 const std::vector<std::uint8_t>& dead, bool ring);
  // The picture as last drawn, and where its cells lie.
  const QImage& picture() const { return picture_; }
  const EditorGeometry& geometry() const { return geometry_; }
  // The centre pixel of cell (x, y) (ring cells included).
  QPoint cellCentre(int x, int y) const { return geometry_.cellRect(x, y).center(); }

 signals:
  // A press on a cell: erase is true for the right button.
  void strokeBegan(int x, int y, bool erase);
  // The pointer reached another cell with the button held.
  void strokeMoved(int x, int y);
  void strokeEnded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void redraw();

  const Graphics& graphics_;
  EditorPicture painter_;
  EditorGeometry geometry_;
  QImage picture_;
  Board board_{};
  int keeperX_ = 0, keeperY_ = 0, facing_ = 3;
  std::vector<std::uint8_t> inside_, dead_;
  bool ring_ = true;
  bool stroking_ = false;
  QPoint lastCell_{-1, -1};
};

}  // namespace kratovan
