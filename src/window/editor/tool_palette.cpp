#include "editor/tool_palette.h"

#include <QGridLayout>
#include <QPainter>

#include "image_button.h"
#include "ui/design_fonts.h"
#include "ui/nearest_scaler.h"
#include "ui/palette.h"

namespace kratovan {
namespace {

constexpr int kSide = 46;      // a button's picture
constexpr int kCell = 34;      // the cell drawn in it, as on a board of this cell size
constexpr int kFrame = 2;

QImage scaled(const QImage& source, int side) {
  QImage target(side, side, QImage::Format_RGB32);
  NearestScaler().scale(source, target);
  return target;
}

// AND with the mask, then XOR with the image, as the board draws a sprite.
void drawPair(QImage& picture, const SpritePair& pair, QPoint at, int side) {
  if (pair.image.isNull()) return;
  const QImage image = scaled(pair.image, side), mask = scaled(pair.mask, side);
  for (int y = 0; y < side; ++y) {
    const int py = at.y() + y;
    if (py < 0 || py >= picture.height()) continue;
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(py));
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < side; ++x) {
      const int px = at.x() + x;
      if (px >= 0 && px < picture.width()) out[px] = ((out[px] & m[x]) ^ in[x]) | 0xFF000000u;
    }
  }
}

QImage toolPicture(const Graphics& graphics, const ToolEntry& entry, const QColor* frame) {
  QImage picture(kSide, kSide, QImage::Format_RGB32);
  picture.fill(palette::kPanelNavy);
  const QPoint cell((kSide - kCell) / 2, (kSide - kCell) / 2);
  {
    QPainter painter(&picture);
    if (entry.tool == EditorTool::Wall || entry.tool == EditorTool::Erase) {
      painter.fillRect(QRect(cell, QSize(kCell, kCell)), palette::kButtonNavy);
    } else if (!graphics.backgroundBitmap.isNull()) {
      painter.drawImage(QRect(cell, QSize(kCell, kCell)), graphics.backgroundBitmap, QRect(0, 0, kCellPitch, kCellPitch));
    }
  }
  const int side = (50 * kCell + kCellPitch / 2) / kCellPitch;
  const QPoint at = cell - QPoint((2 * kCell + 18) / kCellPitch, (3 * kCell + 18) / kCellPitch);
  switch (entry.tool) {
    case EditorTool::Wall: drawPair(picture, graphics.wallSprite, at, side); break;
    case EditorTool::Goal: drawPair(picture, graphics.goalSprite, at, side); break;
    case EditorTool::Box: drawPair(picture, graphics.boxSprite, at, side); break;
    case EditorTool::Keeper: drawPair(picture, graphics.keeperSprites[2], at, side); break;
    default: break;
  }
  QPainter painter(&picture);
  if (entry.tool == EditorTool::Erase) {
    painter.setPen(QPen(palette::kLightRed, 4, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(cell + QPoint(9, 9), cell + QPoint(kCell - 10, kCell - 10));
    painter.drawLine(cell + QPoint(9, kCell - 10), cell + QPoint(kCell - 10, 9));
  }
  // The key letter in the corner, on a dark square so that it reads on any art.
  painter.fillRect(QRect(kSide - 15, kSide - 15, 15, 15), palette::kPanelNavy);
  painter.setFont(arialBold(12));
  painter.setPen(palette::kAqua);
  painter.drawText(QRect(kSide - 15, kSide - 15, 15, 15), Qt::AlignCenter, QString(QChar(entry.key)));
  if (frame) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < kFrame; ++i) {
      painter.fillRect(QRect(i, i, kSide - 2 * i, 1), *frame);
      painter.fillRect(QRect(i, kSide - 1 - i, kSide - 2 * i, 1), *frame);
      painter.fillRect(QRect(i, i, 1, kSide - 2 * i), *frame);
      painter.fillRect(QRect(kSide - 1 - i, i, 1, kSide - 2 * i), *frame);
    }
  }
  return picture;
}

}  // namespace

ToolPalette::ToolPalette(const Graphics& graphics, QWidget* parent) : QWidget(parent), graphics_(graphics) {
  setObjectName("toolpalette");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  for (std::size_t i = 0; i < kEditorTools.size(); ++i) {
    auto* button = new TImageButton(this);
    button->setObjectName(kEditorTools[i].name);
    button->setToolTip(tr(kEditorTools[i].tip));
    button->setBrushColor(palette::kPanelNavy);
    button->setFixedSize(kSide, kSide);
    const EditorTool tool = kEditorTools[i].tool;
    connect(button, &TImageButton::clicked, this, [this, tool] {
      choose(tool);
      emit toolChosen(tool);
    });
    grid->addWidget(button, static_cast<int>(i / 3), static_cast<int>(i % 3));
    buttons_[i] = button;
  }
  paintButtons();
}

void ToolPalette::choose(EditorTool tool) {
  if (tool == tool_) return;
  tool_ = tool;
  paintButtons();
}

void ToolPalette::paintButtons() {
  for (std::size_t i = 0; i < kEditorTools.size(); ++i) {
    const bool chosen = kEditorTools[i].tool == tool_;
    const QColor* frame = chosen ? &palette::kYellow : nullptr;
    TImageButton* button = buttons_[i];
    button->setBitmap(toolPicture(graphics_, kEditorTools[i], frame));
    button->setBitmapOver(toolPicture(graphics_, kEditorTools[i], chosen ? frame : &palette::kAqua));
    button->setBitmapDown(toolPicture(graphics_, kEditorTools[i], &palette::kHighlightGreen));
    button->setBitmapUp(toolPicture(graphics_, kEditorTools[i], chosen ? frame : &palette::kAqua));
  }
}

}  // namespace kratovan
