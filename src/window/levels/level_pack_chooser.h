// TLevelpac: the modal level pack chooser. Lists the level packs (*.dat) and
// the text collections (*.sok, *.xsb, *.txt holding a level) of the working
// directory in one list in file name order, by their titles (once filled, the
// list stays for the run), with how many of each one's levels are solved,
// shows the selected entry's level count and hands the chosen file name to the
// main window in selectedPackFile (as bytes: selectedPackPath). It opens with
// an entry selected (the one played last, else the earlier choice, else the
// first) and the list holding the keyboard, so that Enter chooses at once; a
// double click chooses too. The listing and what is read of each file are the
// core's (levels/pack_listing.h).
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

namespace kratovan {

class TLevelpac : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPacks = 200;
  static constexpr int kTitleLength = 30;

  explicit TLevelpac(QWidget* parent = nullptr);

  void FormActivate();
  // Fills the list and the tables (only while the list is empty).
  void form1Click();
  void ListeClick();
  void weiterClick();
  void Button1Click();

  // The maker's web page, a setting ("chooser/makerAddress") with our default.
  static QString makerAddress();

  // The chosen file's name as bytes, to open it by: a name that is not valid in
  // the locale's encoding shows with replacement characters in selectedPackFile.
  std::string selectedPackPath() const;

  // Solved and total levels of each listed pack, in listing order (nothing: not
  // known), shown beside the titles from the next showing on.
  using Progress = std::optional<std::pair<int, int>>;
  void setProgress(const std::vector<Progress>& progress);
  // The pack (file name as bytes) to select when the chooser shows next.
  void preferPack(const std::string& path) { preferredPack_ = path; }

  // Tables, one entry per listed pack, in listing order (file name order).
  std::vector<QString> packFileNames;   // as shown (invalid bytes replaced)
  std::vector<std::string> packFilePaths;  // the names as bytes
  std::vector<QString> packTitles;
  std::vector<int> packLevelCounts;
  int packListCount = 0;
  int selectedPackIndex = 0;  // 1-based; 0 before any selection
  QString selectedPackFile;   // the chosen file; empty before the first choice
  std::string selectedPackBytes;  // selectedPackFile as bytes, when chosen with Ok
  // The error of the last filling, if a pack could not be read (shown by the caller).
  QString listingError;

  QLabel* choose = nullptr;
  QListWidget* Liste = nullptr;
  QLabel* Level = nullptr;
  QPushButton* weiter = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* internet = nullptr;
  QLabel* monthlevel = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Selects the preferred pack, else keeps the selection, else takes the first.
  void selectOnShowing();

  std::string preferredPack_;
  std::vector<Progress> progress_;
};

}  // namespace kratovan
