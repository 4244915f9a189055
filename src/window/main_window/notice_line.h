// NoticeLine: the one line over the foot of the board that tells what just
// happened to the game (a solution found and how to play it, a level resumed
// at a move). A child of the main window named "noticefeld", hidden until the
// session shows a notice; a notice for a moment hides again when its timer
// ("noticetimer") runs out. The window places it over the board image.
#pragma once

#include <QLabel>

class QTimer;

namespace kratovan {

class NoticeLine : public QLabel {
 public:
  // How long a notice for a moment stays (ms).
  static constexpr int kMomentMs = 4000;

  explicit NoticeLine(QWidget* window);

  // Shows text until clear(), or for kMomentMs when moment is true.
  void showText(const QString& text, bool moment);
  void clear();
  // Across the foot of the rectangle of the board image.
  void placeOver(const QRect& board);
  // The moment's timer ran out.
  void momentOver() { clear(); }

 private:
  QTimer* moment_ = nullptr;
};

}  // namespace kratovan
