// TLevelpac: the modal level pack chooser. Lists the level packs (*.dat) and
// the text collections (*.sok, *.xsb, *.txt holding a level) of the working
// directory in one list in file name order, by their titles (once filled, the
// list stays for the run), with how many of each one's levels are solved,
// shows the selected entry's level count and hands the chosen file's name to
// the main window (selectedPackPath, as bytes). It opens with an entry selected
// (the one played last, else the earlier choice, else the first) and the list
// holding the keyboard, so that Enter chooses at once; a double click chooses
// too. The listing and what is read of each file are the core's: the game's
// catalog (session/catalog.h) once setCatalog gave it, which lists from the
// collection index and reads a large folder in the background while the list
// shows its files by name and a line tells how far it has come; else the
// folder read here (levels/pack_listing.h). "Levels…" beside Ok, or B on the
// selected entry, opens the level browser the main window gives
// (setBrowser); a level chosen there chooses its collection, and
// selectedLevel() names it. Its controls carry their given names as object
// names.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QFrame;
class QTimer;

namespace kratovan {

class Catalog;
struct ListedEntry;

class TLevelpac : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPacks = 200;
  static constexpr int kTitleLength = 30;

  explicit TLevelpac(QWidget* parent = nullptr);

  void FormActivate();
  // Fills the list and the tables (only while the list is empty).
  void form1Click();
  // Empties the list, so that the next showing lists the working directory
  // again: a collection was made or grew (the level editor's Save).
  void forgetListing();
  void ListeClick();
  void weiterClick();
  void Button1Click();

  // "Levels…" and B: the level browser of the selected entry.
  void levelsClick();

  // The catalog to list from (owned by the game session; it outlives the chooser).
  void setCatalog(Catalog* catalog) { catalog_ = catalog; }
  // The level browser: browse(file) shows the levels of the collection file
  // and gives the level chosen there, or nothing when it was closed without one.
  using Browse = std::function<std::optional<int>(const std::string& file)>;
  void setBrowser(Browse browse);
  // The level chosen in the browser with the collection, since the last showing.
  std::optional<int> selectedLevel() const { return selectedLevel_; }
  // One beat of the timer that takes what the background reading has read.
  void indexingTick();

  // The maker's web page, a setting ("chooser/makerAddress") with our default.
  static QString makerAddress();

  // The chosen file's name as bytes, to open it by: a name that is not valid in
  // the locale's encoding shows with replacement characters in selectedPackFile().
  std::string selectedPackPath() const;

  // Solved and total levels of each listed pack, in listing order (nothing: not
  // known), shown beside the titles from the next showing on.
  using Progress = std::optional<std::pair<int, int>>;
  void setProgress(const std::vector<Progress>& progress);
  // The pack (file name as bytes) to select when the chooser shows next.
  void preferPack(const std::string& path) { preferredPack_ = path; }

  // The listed files' names as bytes, in listing order (file name order), as
  // form1Click filled them: one entry per row of the list.
  const std::vector<std::string>& listedPaths() const { return packFilePaths_; }
  // The chosen file's name as shown (invalid bytes replaced); empty before the
  // first choice.
  const QString& selectedPackFile() const { return selectedPackFile_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Selects the preferred pack, else keeps the selection, else takes the first.
  void selectOnShowing();
  // Fills the tables from the catalog, or from the folder without one.
  void listFromCatalog();
  void listFromFolder();
  void addEntry(const std::string& path, const QString& title, int levelCount);
  static QString titleOf(const ListedEntry& entry);
  void showProgressOf(int row);

  // Tables, one entry per listed pack, in listing order.
  std::vector<QString> packFileNames_;     // as shown (invalid bytes replaced)
  std::vector<std::string> packFilePaths_;  // the names as bytes
  std::vector<int> packLevelCounts_;
  int packListCount_ = 0;
  int selectedPackIndex_ = 0;      // 1-based; 0 before any selection
  QString selectedPackFile_;       // the chosen file; empty before the first choice
  std::string selectedPackBytes_;  // selectedPackFile_ as bytes
  // The error of the last filling, if a pack could not be read (shown on activation).
  QString listingError_;

  std::string preferredPack_;
  std::vector<Progress> progress_;
  Catalog* catalog_ = nullptr;
  Browse browse_;
  std::optional<int> selectedLevel_;

  QLabel* choose_ = nullptr;
  QListWidget* Liste_ = nullptr;
  QLabel* Level_ = nullptr;
  QPushButton* weiter_ = nullptr;
  QFrame* Bevel1_ = nullptr;
  QLabel* internet_ = nullptr;
  QLabel* monthlevel_ = nullptr;
  QPushButton* Button1_ = nullptr;
  QPushButton* levels_ = nullptr;
  QLabel* reading_ = nullptr;   // how far the background reading has come
  QTimer* indexing_ = nullptr;  // polls the background reading
};

}  // namespace kratovan
