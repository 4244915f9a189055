#include "main_window/notice_line.h"

#include <QTimer>

#include "ui/design_fonts.h"
#include "ui/palette.h"

namespace kratovan {
namespace {

constexpr int kHeight = 24;
constexpr int kFontPixels = 15;

}  // namespace

NoticeLine::NoticeLine(QWidget* window) : QLabel(window) {
  setObjectName("noticefeld");
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, palette::kPanelNavy);
  colours.setColor(QPalette::WindowText, palette::kAqua);
  setPalette(colours);
  setFont(arialBold(kFontPixels));
  setAttribute(Qt::WA_TransparentForMouseEvents);  // presses reach the board below
  moment_ = new QTimer(this);
  moment_->setObjectName("noticetimer");
  moment_->setSingleShot(true);
  moment_->setInterval(kMomentMs);
  connect(moment_, &QTimer::timeout, this, [this] { momentOver(); });
  hide();
}

void NoticeLine::showText(const QString& text, bool moment) {
  setText(text);
  if (moment) {
    moment_->start();
  } else {
    moment_->stop();
  }
  show();
  raise();
}

void NoticeLine::clear() {
  moment_->stop();
  setText(QString());
  hide();
}

void NoticeLine::placeOver(const QRect& board) {
  setGeometry(board.left(), board.bottom() + 1 - kHeight, board.width(), kHeight);
}

}  // namespace kratovan
