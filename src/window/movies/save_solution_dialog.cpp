#include "movies/save_solution_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/design_fonts.h"

namespace kratovan {
namespace {

QLabel* makeLine(QWidget* parent, int top) {
  auto* label = new QLabel(parent);
  label->setGeometry(0, top, 315, 16);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

Tmoviesafe::Tmoviesafe(GameState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle("Super!");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(316, 137);
  setFont(systemFont());
  geschafft = makeLine(this, 7);
  geschafft2 = makeLine(this, 34);
  solutionsave1 = makeLine(this, 64);
  solutionsave2 = makeLine(this, 81);
  UJa = new QPushButton(this);
  UJa->setGeometry(4, 106, 69, 25);
  UNein = new QPushButton(this);
  UNein->setGeometry(245, 106, 62, 25);
  setTabOrder(UJa, UNein);
  connect(UJa, &QPushButton::clicked, this, [this] { UJaClick(); });
  connect(UNein, &QPushButton::clicked, this, [this] { UNeinClick(); });
}

void Tmoviesafe::Dialog(const QString& level, const QString& steps, const QString& old) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->geometry().size() : QSize(800, 600);
  move((size.width() - width()) / 2, (size.height() - height()) / 2);
  geschafft->setText("Level " + level + " was solved in " + steps + " Steps!");
  geschafft2->setText(old == "0" ? QString() : "The old solution contained " + old + " Steps!");
  exec();
}

void Tmoviesafe::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void Tmoviesafe::FormActivate() {
  UJa->setText("Yes");
  UNein->setText("No");
  solutionsave1->clear();
  solutionsave2->setText("Do you want to save the new movie?");
  UJa->setFocus();
}

void Tmoviesafe::UJaClick() {
  state_.saveAnswer = 1;
  accept();
}

void Tmoviesafe::UNeinClick() {
  state_.saveAnswer = 0;
  QDialog::reject();
}

// Closing the dialog without an answer (Escape) saves nothing: an earlier Yes
// must not overwrite the stored movie without the player's consent.
void Tmoviesafe::reject() { UNeinClick(); }

}  // namespace kratovan
