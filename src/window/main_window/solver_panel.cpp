#include "main_window/solver_panel.h"

#include <QPainter>

#include "cool_button.h"
#include "ui/button_art.h"
#include "ui/design_fonts.h"
#include "ui/image_view.h"
#include "ui/palette.h"

namespace kratovan {
namespace {

using namespace palette;

constexpr int kWidth = 184;
constexpr int kHeight = 156;
constexpr QRect kTitle(12, 9, 160, 25);
constexpr int kBorder = 2;


// A caption or read-out of the side panel's kind: disabled, on panel navy.
TCoolButton* caption(QWidget* panel, const char* name, QRect place, const QString& text, const QColor& colour,
                     int pixelHeight) {
  auto* button = new TCoolButton(panel);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setText(text);
  button->setFarbevor(colour);
  button->setFarbehin(kPanelNavy);
  button->setFarbepressed(kAqua);
  button->setFarbeSchatten(Qt::black);
  button->setFont(arialBold(pixelHeight));
  button->setEnabled(false);
  return button;
}

QImage solverTitlePicture(bool hint) {
  return panelTitlePicture(hint ? SolverPanel::tr("HINT") : SolverPanel::tr("SOLVER"), kTitle.size());
}

}  // namespace

SolverPanel::SolverPanel(QWidget* window) : QFrame(window) {
  setObjectName("solverfeld");
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kPanelNavy);
  setPalette(colours);
  resize(kWidth, kHeight);
  title_ = new ImageView(this);
  title_->setObjectName("solvertitel");
  title_->setGeometry(kTitle);
  title_->setPicture(solverTitlePicture(false));
  caption(this, "solvertime1", {12, 40, 160, 22}, tr("Time"), kAqua, 17);
  time_ = caption(this, "solvertimeview", {12, 60, 160, 24}, "00:00:00", kTeal, 17);
  caption(this, "solverpositions", {12, 86, 160, 22}, tr("Positions"), kAqua, 17);
  positions_ = caption(this, "solverpositionsview", {12, 106, 160, 24}, "0", kTeal, 17);
  caption(this, "solvercancel", {12, 134, 160, 15}, tr("Escape cancels"), kAqua, 13);
  hide();
}

void SolverPanel::showProgress(const SearchProgress& progress) {
  if (progress.hint != hint_ || !isVisible()) {
    hint_ = progress.hint;
    title_->setPicture(solverTitlePicture(hint_));
  }
  time_->setText(QString::fromStdString(progress.time));
  positions_->setText(QString::fromStdString(progress.positions));
  if (!isVisible()) {
    show();
    raise();
  }
}

// For a board image of 640 x 480 at (0, 0) the centre is (319, 239), which puts the panel's corner
// at (227, 161).
void SolverPanel::placeOver(const QRect& board) { move(board.center() - QPoint(kWidth / 2, kHeight / 2)); }

// The panel's rim, in the teal of the read-outs.
void SolverPanel::paintEvent(QPaintEvent* event) {
  // With NoFrame set the base class draws no border, so the four strips below are the whole rim.
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTeal);
  const QRect all = rect();
  painter.drawRect(0, 0, all.width(), kBorder);
  painter.drawRect(0, all.height() - kBorder, all.width(), kBorder);
  painter.drawRect(0, 0, kBorder, all.height());
  painter.drawRect(all.width() - kBorder, 0, kBorder, all.height());
}

}  // namespace kratovan
