/*
 * Runs the pack dialog from showing to choice. Each showing fills the list if it is empty and then
 * selects an entry. Row i of the list belongs to entry i of the four pack tables and of progress_,
 * so they must keep the same order. Clicks and navigation keys record the current row as the
 * 1-based selectedPackIndex, and Ok copies that entry's name into the selected file fields before
 * accepting. Cancelling leaves those fields alone.
 */
#include "levels/level_pack_chooser.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "levels/pack_listing.h"
#include "levels/pack_progress_delegate.h"
#include "ui/design_fonts.h"
#include "ui/text_encoding.h"

namespace kratovan {
namespace {

QLabel* makeLabel(QWidget* parent, QRect bounds, bool centred) {
  auto* label = new QLabel(parent);
  label->setGeometry(bounds);
  if (centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

TLevelpac::TLevelpac(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Levelpack?");
  // CustomizeWindowHint drops the default title bar buttons and the title hint brings back just
  // the title. Escape still rejects the dialog, as in any QDialog.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(240, 287);
  setFont(systemFont());
  choose = makeLabel(this, {6, 4, 227, 16}, false);
  Liste = new QListWidget(this);
  Liste->setGeometry(6, 25, 227, 112);
  Liste->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste->setUniformItemSizes(true);
  Liste->setItemDelegate(new PackProgressDelegate(Liste));
  // Two filters are needed because mouse presses arrive at the list's viewport and keys at the
  // list itself.
  Liste->viewport()->installEventFilter(this);
  Liste->installEventFilter(this);
  Level = makeLabel(this, {6, 139, 227, 16}, false);
  weiter = new QPushButton("Ok", this);
  weiter->setGeometry(76, 163, 85, 31);
  weiter->setEnabled(false);
  weiter->setDefault(true);  // Enter in the list chooses the selected pack
  Bevel1 = new QFrame(this);
  Bevel1->setGeometry(6, 204, 227, 2);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  internet = makeLabel(this, {0, 214, 239, 19}, true);
  monthlevel = makeLabel(this, {0, 234, 239, 23}, true);
  Button1 = new QPushButton(makerAddress(), this);
  Button1->setGeometry(23, 256, 197, 24);
  setTabOrder(Liste, weiter);
  setTabOrder(weiter, Button1);
  connect(Liste, &QListWidget::itemClicked, this, [this] { ListeClick(); });
  connect(Liste, &QListWidget::itemDoubleClicked, this, [this] {
    // ListeClick must come first: it sets selectedPackIndex, from which weiterClick takes the
    // pack.
    ListeClick();
    weiterClick();
  });
  connect(weiter, &QPushButton::clicked, this, [this] { weiterClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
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
  if (watched == Liste->viewport() && event->type() == QEvent::MouseButtonPress && Liste->count() == 0) {
    ListeClick();
    return true;
  }
  // Choosing with the arrow keys selects like a click, once the list has moved.
  if (watched == Liste && event->type() == QEvent::KeyRelease && Liste->currentRow() >= 0) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
        key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      ListeClick();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TLevelpac::FormActivate() {
  // Filling comes before selecting, since the selection needs the rows.
  form1Click();
  selectOnShowing();
  // The label shows no number until ListeClick runs; selecting a row from code does not call it.
  Level->setText("Number of levels:");
  choose->setText("Choose a levelpack:");
  internet->setText("Search for the 'Level of the Month'");
  monthlevel->setText("on the Internet");
  if (!listingError.isEmpty()) {
    QMessageBox::critical(this, "KRATOVAN 98", listingError);
    // Cleared once shown, because a filled list is not read again and the same message would come
    // back at every showing.
    listingError.clear();
  }
}

void TLevelpac::form1Click() {
  // A search that found nothing leaves the list empty, so the next showing searches again.
  if (Liste->count() > 0) return;
  packListCount = 0;
  packFileNames.clear();
  packFilePaths.clear();
  packTitles.clear();
  packLevelCounts.clear();
  for (const std::string& name : listCollectionFileNames(".")) {
    // The limit counts listed packs; text files without a level do not use it up.
    if (packListCount == kMaxPacks) break;
    const auto listed = readListedCollection(name);
    if (!listed.isOk()) {
      // The first file that cannot be read ends the listing. Packs found before it stay in the
      // list and can be chosen.
      listingError = QString::fromLocal8Bit(listed.message());
      break;
    }
    if (!listed.value()) continue;  // a text file that holds no level
    // A pack's title is read up to its 30th byte; a text collection's is cut
    // to as many characters.
    const QString title = decodedText(listed.value()->title, listed.value()->encoding).left(kTitleLength);
    // The count, the four tables and the list grow together here; leaving one out would shift
    // every later row against its data.
    packListCount += 1;
    packFileNames.push_back(QFile::decodeName(QByteArray::fromStdString(name)));
    packFilePaths.push_back(name);
    packTitles.push_back(title);
    packLevelCounts.push_back(listed.value()->levelCount);
    Liste->addItem(title);
  }
}

void TLevelpac::selectOnShowing() {
  for (int row = 0; row < Liste->count(); ++row) {
    const auto i = static_cast<std::size_t>(row);
    // progress_ may be shorter than the list; rows beyond its end show no progress.
    const Progress known = i < progress_.size() ? progress_[i] : std::nullopt;
    Liste->item(row)->setData(PackProgressDelegate::kProgressRole,
                              known ? QString("%1/%2").arg(known->first).arg(known->second) : QString());
  }
  if (Liste->count() == 0) return;
  // An earlier choice of 3 gives row 2, and 0, before any selection, gives -1, which the range
  // check below turns into row 0. A preferred pack found in the list overrides both.
  int row = selectedPackIndex - 1;
  for (std::size_t i = 0; i < packFilePaths.size(); ++i) {
    if (!preferredPack_.empty() && packFilePaths[i] == preferredPack_) row = static_cast<int>(i);
  }
  if (row < 0 || row >= Liste->count()) row = 0;
  Liste->setCurrentRow(row);
  // Recorded here because setCurrentRow does not run ListeClick; without it Enter right after the
  // first showing would find no pack to choose.
  selectedPackIndex = row + 1;
  weiter->setEnabled(true);
  Liste->setFocus();
}

void TLevelpac::setProgress(const std::vector<Progress>& progress) { progress_ = progress; }

void TLevelpac::ListeClick() {
  if (Liste->count() == 0) {
    reject();
    return;
  }
  const int row = Liste->currentRow();
  // With no current row the earlier selection stays as it is.
  if (row < 0) return;
  weiter->setEnabled(true);
  selectedPackIndex = row + 1;
  Level->setText("Number of levels: " + QString::number(packLevelCounts[static_cast<std::size_t>(row)]));
}

void TLevelpac::weiterClick() {
  // An index outside the list leaves the earlier choice unchanged, yet the dialog is still
  // accepted.
  if (selectedPackIndex >= 1 && selectedPackIndex <= packListCount) {
    selectedPackFile = packFileNames[static_cast<std::size_t>(selectedPackIndex - 1)];
    selectedPackBytes = packFilePaths[static_cast<std::size_t>(selectedPackIndex - 1)];
  }
  accept();
}

// The bytes count only while they decode to selectedPackFile. If Ok chose a.dat and
// selectedPackFile was later set to b.dat, the two differ and the encoded b.dat is returned.
// Before the first choice both are empty and so is the result.
std::string TLevelpac::selectedPackPath() const {
  // A name set some other way than by Ok is taken in the file system's encoding.
  if (QFile::decodeName(QByteArray::fromStdString(selectedPackBytes)) == selectedPackFile) return selectedPackBytes;
  return QFile::encodeName(selectedPackFile).toStdString();
}

// The address is read from the settings again at each click, while the button's caption keeps the
// one read when the dialog was built.
void TLevelpac::Button1Click() { QDesktopServices::openUrl(QUrl(makerAddress())); }

}  // namespace kratovan
