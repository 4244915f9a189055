// Tmoviesafe: the modal save-solution dialog shown when a level is solved. It
// tells the steps and pushes of the new solution beside those of the stored
// movie and asks whether to save; only Yes saves: No, Escape and closing the
// dialog all answer no, so that an earlier yes never carries over. Enter gives
// Yes, or No when the new solution is the worse one. It widens beyond its design
// width when a line needs it. Its controls carry their given names as object
// names.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kratovan {

class Tmoviesafe : public QDialog {
  Q_OBJECT

 public:
  explicit Tmoviesafe(QWidget* parent = nullptr);

  // Fills the texts, centres the dialog on the screen and shows it modally;
  // returns the answer when it has been closed: true for Yes. old is the stored
  // movie's step count ("0": none); noByDefault makes No the default button.
  bool Dialog(const QString& level, const QString& steps, const QString& pushes, const QString& old,
              const QString& oldPushes, bool noByDefault);
  void FormActivate();
  void UJaClick();
  void UNeinClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void fitWidth();
  // The question under the counts.
  static QString question();

  QLabel* geschafft_ = nullptr;
  QLabel* geschafft2_ = nullptr;
  QLabel* solutionsave1_ = nullptr;
  QLabel* solutionsave2_ = nullptr;
  QPushButton* UJa_ = nullptr;
  QPushButton* UNein_ = nullptr;
  bool saveAnswer_ = false;  // the last answer, kept until the next one
  bool noByDefault_ = false;
};

}  // namespace kratovan
