#include "movies/save_solution_dialog.h"

#include <QLabel>
#include <algorithm>
#include <QPushButton>

#include "ui/design_fonts.h"
#include "ui/screen.h"

namespace kratovan {
namespace {

constexpr int kDesignWidth = 316;
constexpr int kHeight = 137;
constexpr int kTextMargin = 12;  // free pixels on each side of the widest line
constexpr int kNoRightMargin = 9;

QLabel* makeLine(QWidget* parent, const char* name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(0, top, 315, 16);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect bounds) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  return button;
}

}  // namespace

Tmoviesafe::Tmoviesafe(QWidget* parent) : QDialog(parent) {
  setObjectName("moviesafe");
  setWindowTitle(tr("Super!"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kDesignWidth, kHeight);
  setFont(systemFont());
  geschafft_ = makeLine(this, "geschafft", 7);
  geschafft2_ = makeLine(this, "geschafft2", 34);
  solutionsave1_ = makeLine(this, "solutionsave1", 64);
  solutionsave2_ = makeLine(this, "solutionsave2", 81);
  UJa_ = makeButton(this, "UJa", {4, 106, 69, 25});
  UNein_ = makeButton(this, "UNein", {245, 106, 62, 25});
  setTabOrder(UJa_, UNein_);
  connect(UJa_, &QPushButton::clicked, this, [this] { UJaClick(); });
  connect(UNein_, &QPushButton::clicked, this, [this] { UNeinClick(); });
}

bool Tmoviesafe::Dialog(const QString& level, const QString& steps, const QString& pushes, const QString& old,
                        const QString& oldPushes, bool noByDefault) {
  geschafft_->setText(tr("Level %1 was solved in %2 Steps and %3 Pushes!").arg(level, steps, pushes));
  geschafft2_->setText(old == "0" ? QString()
                                  : tr("The old solution contained %1 Steps and %2 Pushes!").arg(old, oldPushes));
  noByDefault_ = noByDefault;
  fitWidth();
  centreOnScreen(*this);
  exec();
  return saveAnswer_;
}

// The lines with steps and pushes (and the question, in a longer language) can
// be wider than the design's 316 pixels: the dialog widens to show them whole,
// and keeps its width when they fit.
void Tmoviesafe::fitWidth() {
  int widest = fontMetrics().horizontalAdvance(question());
  for (const QLabel* line : {geschafft_, geschafft2_}) {
    widest = std::max(widest, line->fontMetrics().horizontalAdvance(line->text()));
  }
  const int width = std::max(kDesignWidth, widest + 2 * kTextMargin);
  setFixedSize(width, kHeight);
  for (QLabel* line : {geschafft_, geschafft2_, solutionsave1_, solutionsave2_}) {
    line->setGeometry(0, line->y(), width - 1, line->height());
  }
  UNein_->move(width - UNein_->width() - kNoRightMargin, UNein_->y());
}

void Tmoviesafe::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void Tmoviesafe::FormActivate() {
  UJa_->setText(tr("Yes"));
  UNein_->setText(tr("No"));
  solutionsave1_->clear();
  solutionsave2_->setText(question());
  // A stray Enter must not replace a better movie.
  QPushButton* const answer = noByDefault_ ? UNein_ : UJa_;
  answer->setDefault(true);
  answer->setFocus();
}

QString Tmoviesafe::question() { return tr("Do you want to save the new movie?"); }

void Tmoviesafe::UJaClick() {
  saveAnswer_ = true;
  accept();
}

void Tmoviesafe::UNeinClick() {
  saveAnswer_ = false;
  QDialog::reject();
}

// Closing the dialog without an answer (Escape) saves nothing: an earlier Yes
// must not overwrite the stored movie without the player's consent.
void Tmoviesafe::reject() { UNeinClick(); }

}  // namespace kratovan
