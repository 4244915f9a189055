// SolverPanel: the box over the board that shows a running search: its title
// in the panels' multicoloured block letters (SOLVER, or HINT), the time and the
// positions searched as the side panel shows its counts, and the key that stops
// it. A child of the main window named "solverfeld", hidden until a search shows
// its progress; the window centres it over the board image.
#pragma once

#include <QFrame>

#include "session/solver_view.h"

namespace kratovan {

class ImageView;
class TCoolButton;

class SolverPanel : public QFrame {
  Q_OBJECT

 public:
  explicit SolverPanel(QWidget* window);

  // Shows the progress (and the panel, above the board).
  void showProgress(const SearchProgress& progress);
  // Centres the panel over the rectangle of the board image.
  void placeOver(const QRect& board);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ImageView* title_ = nullptr;
  TCoolButton* time_ = nullptr;
  TCoolButton* positions_ = nullptr;
  bool hint_ = false;
};

}  // namespace kratovan
