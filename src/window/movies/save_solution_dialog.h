// Tmoviesafe: the modal save-solution dialog shown when a level is solved. It
// tells the step count of the new solution beside that of the stored movie and
// asks whether to save; the answer lands in GameState::saveAnswer (1 = yes).
#pragma once

#include <QDialog>

#include "game/game_state.h"

class QLabel;
class QPushButton;

namespace kratovan {

class Tmoviesafe : public QDialog {
  Q_OBJECT

 public:
  Tmoviesafe(GameState& state, QWidget* parent = nullptr);

  // Fills the texts, centres the dialog on the screen and shows it modally;
  // returns when it has been closed.
  void Dialog(const QString& level, const QString& steps, const QString& old);
  void FormActivate();
  void UJaClick();
  void UNeinClick();

  QLabel* geschafft = nullptr;
  QLabel* geschafft2 = nullptr;
  QLabel* solutionsave1 = nullptr;
  QLabel* solutionsave2 = nullptr;
  QPushButton* UJa = nullptr;
  QPushButton* UNein = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  GameState& state_;
};

}  // namespace kratovan
