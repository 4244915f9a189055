#include "levels/level_pack_chooser.h"

#include <QDesktopServices>
#include <algorithm>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "levels/pack_listing.h"
#include "levels/pack_progress_delegate.h"
#include "session/catalog.h"
#include "ui/core_messages.h"
#include "ui/design_fonts.h"
#include "ui/text_encoding.h"

namespace kratovan {
namespace {

constexpr int kIndexingBeatMs = 100;

QLabel* makeLabel(QWidget* parent, const char* name, QRect bounds, bool centred) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  if (centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect bounds) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  return button;
}

}  // namespace

TLevelpac::TLevelpac(QWidget* parent) : QDialog(parent) {
  setObjectName("Levelpac");
  setWindowTitle(tr("Levelpack?"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(240, 287);
  setFont(systemFont());
  choose_ = makeLabel(this, "choose", {6, 4, 227, 16}, false);
  Liste_ = new QListWidget(this);
  Liste_->setObjectName("Liste");
  Liste_->setGeometry(6, 25, 227, 112);
  Liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste_->setUniformItemSizes(true);
  Liste_->setItemDelegate(new PackProgressDelegate(Liste_));
  Liste_->viewport()->installEventFilter(this);
  Liste_->installEventFilter(this);
  Level_ = makeLabel(this, "Level", {6, 139, 227, 16}, false);
  weiter_ = makeButton(this, "weiter", tr("Ok"), {28, 163, 85, 31});
  levels_ = makeButton(this, "levels", tr("Levels\u2026"), {127, 163, 85, 31});
  levels_->setEnabled(false);
  levels_->setAutoDefault(false);
  levels_->setToolTip(tr("The levels of the selected collection, with previews (B)"));
  reading_ = makeLabel(this, "reading", {6, 139, 227, 16}, false);
  reading_->hide();
  indexing_ = new QTimer(this);
  indexing_->setObjectName("indexing");
  indexing_->setInterval(kIndexingBeatMs);
  connect(indexing_, &QTimer::timeout, this, [this] { indexingTick(); });
  weiter_->setEnabled(false);
  weiter_->setDefault(true);  // Enter in the list chooses the selected pack
  Bevel1_ = new QFrame(this);
  Bevel1_->setObjectName("Bevel1");
  Bevel1_->setGeometry(6, 204, 227, 2);
  Bevel1_->setFrameShape(QFrame::HLine);
  Bevel1_->setFrameShadow(QFrame::Sunken);
  internet_ = makeLabel(this, "internet", {0, 214, 239, 19}, true);
  monthlevel_ = makeLabel(this, "monthlevel", {0, 234, 239, 23}, true);
  Button1_ = makeButton(this, "Button1", makerAddress(), {23, 256, 197, 24});
  setTabOrder(Liste_, weiter_);
  setTabOrder(weiter_, levels_);
  setTabOrder(levels_, Button1_);
  connect(Liste_, &QListWidget::itemClicked, this, [this] { ListeClick(); });
  connect(Liste_, &QListWidget::itemDoubleClicked, this, [this] {
    ListeClick();
    weiterClick();
  });
  connect(weiter_, &QPushButton::clicked, this, [this] { weiterClick(); });
  connect(levels_, &QPushButton::clicked, this, [this] { levelsClick(); });
  connect(Button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
}

QString TLevelpac::makerAddress() {
  return QSettings("kratovan", "kratovan")
      .value("chooser/makerAddress", "https://kratovan.example.org")
      .toString();
}

void TLevelpac::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

bool TLevelpac::eventFilter(QObject* watched, QEvent* event) {
  // A click into an empty list closes the dialog without a choice.
  if (watched == Liste_->viewport() && event->type() == QEvent::MouseButtonPress && Liste_->count() == 0) {
    ListeClick();
    return true;
  }
  // B opens the level browser of the selected entry.
  if (watched == Liste_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_B &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    levelsClick();
    return true;
  }
  // Choosing with the arrow keys selects like a click, once the list has moved.
  if (watched == Liste_ && event->type() == QEvent::KeyRelease && Liste_->currentRow() >= 0) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
        key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      ListeClick();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TLevelpac::FormActivate() {
  selectedLevel_.reset();
  form1Click();
  selectOnShowing();
  Level_->setText(tr("Number of levels:"));
  choose_->setText(tr("Choose a levelpack:"));
  internet_->setText(tr("Search for the 'Level of the Month'"));
  monthlevel_->setText(tr("on the Internet"));
  if (!listingError_.isEmpty()) {
    QMessageBox::critical(this, "KRATOVAN 98", listingError_);
    listingError_.clear();
  }
}

void TLevelpac::form1Click() {
  if (Liste_->count() > 0) return;
  packListCount_ = 0;
  packFileNames_.clear();
  packFilePaths_.clear();
  packLevelCounts_.clear();
  if (catalog_) listFromCatalog();
  else listFromFolder();
}

void TLevelpac::addEntry(const std::string& path, const QString& title, int levelCount) {
  packListCount_ += 1;
  packFileNames_.push_back(QFile::decodeName(QByteArray::fromStdString(path)));
  packFilePaths_.push_back(path);
  packLevelCounts_.push_back(levelCount);
  Liste_->addItem(title);
}

// A pack's title is read up to its 30th byte; a text collection's is cut to as
// many characters; a file still being read shows its name.
QString TLevelpac::titleOf(const ListedEntry& entry) {
  if (entry.pending && entry.title == entry.file) return QFile::decodeName(QByteArray::fromStdString(entry.file));
  return decodedText(entry.title, entry.encoding).left(kTitleLength);
}

void TLevelpac::listFromFolder() {
  for (const std::string& name : listCollectionFileNames(".")) {
    if (packListCount_ == kMaxPacks) break;
    const auto listed = readListedCollection(name);
    if (!listed.isOk()) {
      listingError_ = translatedCoreMessage(listed.message());
      break;
    }
    if (!listed.value()) continue;  // a text file that holds no level
    addEntry(name, decodedText(listed.value()->title, listed.value()->encoding).left(kTitleLength),
             listed.value()->levelCount);
  }
}

void TLevelpac::listFromCatalog() {
  const Listing listing = catalog_->list(listCollectionFileNames("."), kMaxPacks);
  for (const ListedEntry& entry : listing.entries) addEntry(entry.file, titleOf(entry), entry.levelCount);
  if (!listing.stop.isOk()) listingError_ = translatedCoreMessage(listing.stop.message());
  else if (!listing.failure.isOk()) listingError_ = translatedCoreMessage(listing.failure.message());
  if (!catalog_->indexing()) return;
  reading_->setText(tr("Reading the collections\u2026"));
  reading_->show();
  Level_->hide();
  indexing_->start();
}

// The files read since the last beat take their titles, counts and progress;
// those without a level leave the list.
void TLevelpac::indexingTick() {
  if (!catalog_) return indexing_->stop();
  const IndexingProgress progress = catalog_->pollIndexing();
  for (const ListedEntry& entry : progress.read) {
    const auto at = std::find(packFilePaths_.begin(), packFilePaths_.end(), entry.file);
    if (at == packFilePaths_.end()) continue;
    const int row = static_cast<int>(at - packFilePaths_.begin());
    Liste_->item(row)->setText(titleOf(entry));
    packLevelCounts_[static_cast<std::size_t>(row)] = entry.levelCount;
    showProgressOf(row);
    if (row == selectedPackIndex_ - 1) ListeClick();
  }
  for (const std::string& file : progress.dropped) {
    const auto at = std::find(packFilePaths_.begin(), packFilePaths_.end(), file);
    if (at == packFilePaths_.end()) continue;
    const auto i = static_cast<std::size_t>(at - packFilePaths_.begin());
    delete Liste_->takeItem(static_cast<int>(i));
    packFilePaths_.erase(at);
    packFileNames_.erase(packFileNames_.begin() + static_cast<std::ptrdiff_t>(i));
    packLevelCounts_.erase(packLevelCounts_.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < progress_.size()) progress_.erase(progress_.begin() + static_cast<std::ptrdiff_t>(i));
    packListCount_ -= 1;
    if (selectedPackIndex_ > packListCount_) selectedPackIndex_ = packListCount_;
  }
  reading_->setText(tr("Reading the collections: %1 of %2\u2026").arg(progress.done).arg(progress.total));
  if (!progress.failure.isOk()) {
    QMessageBox::critical(this, "KRATOVAN 98", translatedCoreMessage(progress.failure.message()));
  }
  if (progress.finished) {
    indexing_->stop();
    reading_->hide();
    Level_->show();
  }
}

void TLevelpac::showProgressOf(int row) {
  const std::string& file = packFilePaths_[static_cast<std::size_t>(row)];
  const ChooserProgress shown = catalog_->chooserProgress({file});
  const std::optional<CollectionProgress> known = shown.progress.empty() ? std::nullopt : shown.progress[0];
  const auto i = static_cast<std::size_t>(row);
  if (progress_.size() <= i) progress_.resize(i + 1);
  progress_[i] = known ? Progress({known->solved, known->levels}) : std::nullopt;
  Liste_->item(row)->setData(PackProgressDelegate::kProgressRole,
                             known ? QString("%1/%2").arg(known->solved).arg(known->levels) : QString());
}

void TLevelpac::setBrowser(Browse browse) {
  browse_ = std::move(browse);
  levels_->setEnabled(browse_ && Liste_->count() > 0 && Liste_->currentRow() >= 0);
}

void TLevelpac::levelsClick() {
  if (!browse_ || Liste_->count() == 0) return;
  const int row = Liste_->currentRow();
  if (row < 0) return;
  ListeClick();
  const std::optional<int> level = browse_(packFilePaths_[static_cast<std::size_t>(row)]);
  Liste_->setFocus();
  if (!level) return;
  selectedLevel_ = level;
  weiterClick();
}

void TLevelpac::forgetListing() {
  Liste_->clear();
  packListCount_ = 0;
  packFileNames_.clear();
  packFilePaths_.clear();
  packLevelCounts_.clear();
}

void TLevelpac::selectOnShowing() {
  for (int row = 0; row < Liste_->count(); ++row) {
    const auto i = static_cast<std::size_t>(row);
    const Progress known = i < progress_.size() ? progress_[i] : std::nullopt;
    Liste_->item(row)->setData(PackProgressDelegate::kProgressRole,
                               known ? QString("%1/%2").arg(known->first).arg(known->second) : QString());
  }
  if (Liste_->count() == 0) return;
  int row = selectedPackIndex_ - 1;
  for (std::size_t i = 0; i < packFilePaths_.size(); ++i) {
    if (!preferredPack_.empty() && packFilePaths_[i] == preferredPack_) row = static_cast<int>(i);
  }
  if (row < 0 || row >= Liste_->count()) row = 0;
  Liste_->setCurrentRow(row);
  selectedPackIndex_ = row + 1;
  weiter_->setEnabled(true);
  levels_->setEnabled(static_cast<bool>(browse_));
  Liste_->setFocus();
}

void TLevelpac::setProgress(const std::vector<Progress>& progress) { progress_ = progress; }

void TLevelpac::ListeClick() {
  if (Liste_->count() == 0) {
    reject();
    return;
  }
  const int row = Liste_->currentRow();
  if (row < 0) return;
  weiter_->setEnabled(true);
  levels_->setEnabled(static_cast<bool>(browse_));
  selectedPackIndex_ = row + 1;
  Level_->setText(tr("Number of levels: %1").arg(packLevelCounts_[static_cast<std::size_t>(row)]));
}

void TLevelpac::weiterClick() {
  if (selectedPackIndex_ >= 1 && selectedPackIndex_ <= packListCount_) {
    selectedPackFile_ = packFileNames_[static_cast<std::size_t>(selectedPackIndex_ - 1)];
    selectedPackBytes_ = packFilePaths_[static_cast<std::size_t>(selectedPackIndex_ - 1)];
  }
  accept();
}

std::string TLevelpac::selectedPackPath() const { return selectedPackBytes_; }

// The address is read from the settings again at each click, while the button's caption keeps the
// one read when the dialog was built.
void TLevelpac::Button1Click() { QDesktopServices::openUrl(QUrl(makerAddress())); }

}  // namespace kratovan
