#include "editor/editor_board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/palette.h"

namespace kratovan {

EditorBoardView::EditorBoardView(const Graphics& graphics, QWidget* parent) : QWidget(parent), graphics_(graphics) {
  setObjectName("editorboard");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  setMinimumSize(200, 200);
}

void EditorBoardView::showScene(const Board& board, int keeperX, int keeperY, int facing,
                                const std::vector<std::uint8_t>& inside, const std::vector<std::uint8_t>& dead,
                                bool ring) {
  board_ = board;
  keeperX_ = keeperX;
  keeperY_ = keeperY;
  facing_ = facing;
  inside_ = inside;
  dead_ = dead;
  ring_ = ring;
  redraw();
}

void EditorBoardView::redraw() {
  if (picture_.size() != size()) picture_ = QImage(size(), QImage::Format_RGB32);
  const EditorScene scene{&board_, keeperX_, keeperY_, facing_, &inside_, &dead_, ring_};
  geometry_ = painter_.draw(graphics_, scene, picture_);
  update();
}

void EditorBoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) painter.fillRect(rect(), palette::kPanelNavy);
  else painter.drawImage(0, 0, picture_);
}

void EditorBoardView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  redraw();
}

void EditorBoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const auto cell = geometry_.cellAt(event->position().toPoint());
  if (!cell) return;
  stroking_ = true;
  lastCell_ = *cell;
  emit strokeBegan(cell->x(), cell->y(), event->button() == Qt::RightButton);
}

void EditorBoardView::mouseMoveEvent(QMouseEvent* event) {
  if (!stroking_) return;
  const auto cell = geometry_.cellAt(event->position().toPoint());
  if (!cell || *cell == lastCell_) return;
  lastCell_ = *cell;
  emit strokeMoved(cell->x(), cell->y());
}

void EditorBoardView::mouseReleaseEvent(QMouseEvent*) {
  if (!stroking_) return;
  stroking_ = false;
  emit strokeEnded();
}

}  // namespace kratovan
