#include "levels/level_browser.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include "levels/level_grid.h"
#include "ui/core_messages.h"
#include "ui/design_fonts.h"
#include "ui/level_preview.h"
#include "ui/palette.h"
#include "ui/text_encoding.h"

namespace kratovan {
namespace {

constexpr int kTypingPauseMs = 1500;
const QSize kDetailsPicture(260, 190);

const char* const kFilterKey = "browser/filter";
const char* const kSortKey = "browser/sort";
const char* const kFilterNames[] = {"all", "unsolved", "solved"};
const char* const kSortNames[] = {"number", "size", "boxes"};

QSettings settings() { return QSettings("kratovan", "kratovan"); }

int settingIndex(const char* key, const char* const (&names)[3]) {
  const QString stored = settings().value(key, names[0]).toString();
  for (int i = 0; i < 3; ++i) {
    if (stored == names[i]) return i;
  }
  return 0;
}

QLabel* label(QWidget* parent, const char* name, const QColor& colour) {
  auto* shown = new QLabel(parent);
  shown->setObjectName(name);
  QPalette colours = shown->palette();
  colours.setColor(QPalette::WindowText, colour);
  shown->setPalette(colours);
  return shown;
}

QString bestText(const QString& heading, const std::optional<BestCount>& best) {
  if (!best) return LevelBrowser::tr("<b>%1</b><br>none yet").arg(heading);
  return LevelBrowser::tr("<b>%1</b><br>%2 moves, %3 pushes<br><small>%4</small>")
      .arg(heading)
      .arg(best->moves)
      .arg(best->pushes)
      .arg(QString::fromStdString(best->date).left(10));
}

}  // namespace

LevelBrowser::LevelBrowser(Catalog& catalog, const Graphics& graphics, const std::string& file,
                           std::optional<int> selected, QWidget* parent)
    : QDialog(parent), catalog_(catalog), graphics_(graphics), file_(file) {
  setObjectName("LevelBrowser");
  auto browsed = catalog_.browse(file);
  ok_ = browsed.isOk();
  if (ok_) collection_ = std::move(browsed.value());
  else error_ = translatedCoreMessage(browsed.message());
  if (const Status failure = catalog_.takeFailure(); !failure.isOk() && error_.isEmpty()) {
    error_ = translatedCoreMessage(failure.message());
  }
  setWindowTitle(tr("Levels - %1")
                     .arg(ok_ ? decodedText(collection_.title, collection_.encoding)
                              : QFile::decodeName(QByteArray::fromStdString(file))));
  buildControls();
  filter_->setCurrentIndex(settingIndex(kFilterKey, kFilterNames));
  sort_->setCurrentIndex(settingIndex(kSortKey, kSortNames));
  model_->setFilter(static_cast<LevelFilter>(filter_->currentIndex()));
  model_->setSort(static_cast<LevelSort>(sort_->currentIndex()));
  model_->setCollection(&collection_);
  connect(filter_, &QComboBox::currentIndexChanged, this, [this](int index) { applyFilter(index); });
  connect(sort_, &QComboBox::currentIndexChanged, this, [this](int index) { applySort(index); });
  typing_.setSingleShot(true);
  typing_.setInterval(kTypingPauseMs);
  connect(&typing_, &QTimer::timeout, this, [this] {
    typed_.clear();
    typedLabel_->clear();
  });
  int solved = 0;
  for (const BrowsedLevel& level : collection_.levels) solved += level.progress == LevelProgress::Solved ? 1 : 0;
  counts_->setText(tr("%1 levels, %2 solved").arg(collection_.levels.size()).arg(solved));
  select(selected.value_or(1));
  grid_->setFocus();
}

LevelBrowser::~LevelBrowser() = default;

void LevelBrowser::buildControls() {
  setFont(systemFont());
  setAutoFillBackground(true);
  QPalette navy = palette();
  navy.setColor(QPalette::Window, palette::kPanelNavy);
  navy.setColor(QPalette::WindowText, Qt::white);
  navy.setColor(QPalette::Base, palette::kPanelNavy);
  setPalette(navy);

  model_ = new LevelGridModel(this);
  previews_ = new PreviewQueue(
      graphics_, [this](int number) { return catalog_.pictureOf(file_, number); }, LevelTileDelegate::kPreviewBox,
      this);
  connect(previews_, &PreviewQueue::drawn, model_, &LevelGridModel::previewReady);

  heading_ = label(this, "heading", palette::kYellow);
  heading_->setFont(arialBold(20));
  heading_->setText(ok_ ? decodedText(collection_.title, collection_.encoding) : error_);
  counts_ = label(this, "counts", palette::kAqua);
  filter_ = new QComboBox(this);
  filter_->setObjectName("filter");
  filter_->addItems({tr("All levels"), tr("Unsolved"), tr("Solved")});
  sort_ = new QComboBox(this);
  sort_->setObjectName("sort");
  sort_->addItems({tr("By number"), tr("By size"), tr("By boxes")});
  for (QComboBox* box : {filter_, sort_}) box->setFocusPolicy(Qt::ClickFocus);
  typedLabel_ = label(this, "typed", palette::kYellow);

  grid_ = new QListView(this);
  grid_->setObjectName("levels");
  grid_->setViewMode(QListView::IconMode);
  grid_->setMovement(QListView::Static);
  grid_->setResizeMode(QListView::Adjust);
  grid_->setUniformItemSizes(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setGridSize({LevelTileDelegate::kTileWidth, LevelTileDelegate::kTileHeight});
  grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  grid_->verticalScrollBar()->setSingleStep(24);
  grid_->setFrameShape(QFrame::NoFrame);
  grid_->setModel(model_);
  delegate_ = new LevelTileDelegate(*model_, *previews_, grid_);
  grid_->setItemDelegate(delegate_);
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showDetails(); });
  connect(grid_, &QListView::doubleClicked, this, [this] { choose(GameSession::LevelOpening::Play); });

  picture_ = new QLabel(this);
  picture_->setObjectName("picture");
  picture_->setFixedSize(kDetailsPicture);
  picture_->setAlignment(Qt::AlignCenter);
  levelTitle_ = label(this, "levelTitle", palette::kAqua);
  levelTitle_->setFont(arialBold(16));
  levelSize_ = label(this, "levelSize", Qt::white);
  progress_ = label(this, "progress", Qt::white);
  byMoves_ = label(this, "byMoves", Qt::white);
  byPushes_ = label(this, "byPushes", Qt::white);
  solver_ = label(this, "solver", Qt::white);
  for (QLabel* text : {byMoves_, byPushes_, solver_}) {
    text->setTextFormat(Qt::RichText);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  }
  play_ = new QPushButton(tr("Play"), this);
  play_->setObjectName("play");
  watch_ = new QPushButton(tr("Watch best"), this);
  watch_->setObjectName("watch");
  newLevel_ = new QPushButton(tr("New level\u2026"), this);
  newLevel_->setObjectName("newLevel");
  editCopy_ = new QPushButton(tr("Edit a copy\u2026"), this);
  editCopy_->setObjectName("editCopy");
  for (QPushButton* button : {play_, watch_, newLevel_, editCopy_}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
  }
  newLevel_->hide();
  editCopy_->hide();
  connect(play_, &QPushButton::clicked, this, [this] { choose(GameSession::LevelOpening::Play); });
  connect(watch_, &QPushButton::clicked, this, [this] { choose(GameSession::LevelOpening::WatchBest); });
  connect(newLevel_, &QPushButton::clicked, this,
          [this] { emit newLevelRequested(QFile::decodeName(QByteArray::fromStdString(file_))); });
  connect(editCopy_, &QPushButton::clicked, this, [this] {
    if (const auto number = selectedLevel()) emit editLevelRequested(QFile::decodeName(QByteArray::fromStdString(file_)), *number);
  });

  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(typedLabel_);
  top->addSpacing(12);
  top->addWidget(counts_);
  top->addSpacing(12);
  top->addWidget(filter_);
  top->addWidget(sort_);

  auto* bests = new QHBoxLayout;
  bests->addWidget(byMoves_, 1);
  bests->addWidget(byPushes_, 1);
  bests->addWidget(solver_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(play_);
  buttons->addWidget(watch_);
  buttons->addStretch(1);
  buttons->addWidget(newLevel_);
  buttons->addWidget(editCopy_);
  auto* facts = new QVBoxLayout;
  facts->addWidget(levelTitle_);
  facts->addWidget(levelSize_);
  facts->addWidget(progress_);
  facts->addSpacing(6);
  facts->addLayout(bests);
  facts->addStretch(1);
  facts->addLayout(buttons);
  auto* details = new QHBoxLayout;
  details->addWidget(picture_);
  details->addSpacing(12);
  details->addLayout(facts, 1);

  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(grid_, 1);
  all->addLayout(details);
}

void LevelBrowser::setEditing(bool on) {
  newLevel_->setVisible(on);
  editCopy_->setVisible(on);
}

std::optional<int> LevelBrowser::selectedLevel() const {
  const QModelIndex current = grid_->currentIndex();
  if (!current.isValid()) return std::nullopt;
  return model_->levelAt(current.row()).number;
}

void LevelBrowser::select(int number) {
  int row = model_->rowOf(number);
  if (row < 0 && model_->rowCount() > 0) row = 0;
  if (row >= 0) {
    const QModelIndex at = model_->index(row);
    grid_->setCurrentIndex(at);
    grid_->scrollTo(at, QAbstractItemView::PositionAtCenter);
  }
  showDetails();
}

void LevelBrowser::applyFilter(int index) {
  const std::optional<int> before = selectedLevel();
  model_->setFilter(static_cast<LevelFilter>(index));
  settings().setValue(kFilterKey, kFilterNames[index]);
  select(before.value_or(1));
}

void LevelBrowser::applySort(int index) {
  const std::optional<int> before = selectedLevel();
  model_->setSort(static_cast<LevelSort>(index));
  settings().setValue(kSortKey, kSortNames[index]);
  select(before.value_or(1));
}

void LevelBrowser::showDetails() {
  const std::optional<int> number = selectedLevel();
  const BrowsedLevel* level = number ? &model_->levelAt(grid_->currentIndex().row()) : nullptr;
  play_->setEnabled(level && level->playable);
  watch_->setEnabled(level && level->byMoves);
  editCopy_->setEnabled(level && level->playable);
  if (!level) {
    for (QLabel* text : {levelTitle_, levelSize_, progress_, byMoves_, byPushes_, solver_}) text->clear();
    picture_->clear();
    return;
  }
  const QString title = levelTitleOf(*level, collection_.encoding);
  levelTitle_->setText(title.isEmpty() ? tr("Level %1").arg(level->number)
                                       : tr("Level %1: %2").arg(level->number).arg(title));
  levelSize_->setText(level->playable
                          ? tr("%1 \u00D7 %2 cells, %3 boxes").arg(level->width).arg(level->height).arg(level->boxes)
                          : QString());
  progress_->setText(progressText(*level, false));
  byMoves_->setText(bestText(tr("Best by moves"), level->byMoves));
  byPushes_->setText(bestText(tr("Best by pushes"), level->byPushes));
  solver_->setText(tr("<b>Solver</b><br>no solution kept"));
  const std::optional<LevelPicture> shown = level->playable ? catalog_.pictureOf(file_, level->number) : std::nullopt;
  if (!shown) {
    picture_->clear();
    return;
  }
  LevelPreview painter(graphics_);
  picture_->setPixmap(QPixmap::fromImage(painter.draw(*shown, LevelPreview::cellToFit(*shown, kDetailsPicture))));
}

void LevelBrowser::choose(GameSession::LevelOpening how) {
  const QModelIndex current = grid_->currentIndex();
  if (!current.isValid()) return;
  const BrowsedLevel& level = model_->levelAt(current.row());
  if (!level.playable) return;
  if (how == GameSession::LevelOpening::WatchBest && !level.byMoves) return;
  chosenLevel_ = level.number;
  chosenOpening_ = how;
  accept();
}

void LevelBrowser::typeDigit(int digit) {
  if (typed_.size() >= 9) typed_.clear();
  typed_ += QChar('0' + digit);
  typedLabel_->setText(tr("Level %1").arg(typed_));
  typing_.start();
  const int number = typed_.toInt();
  if (model_->rowOf(number) < 0 && number >= 1 && number <= static_cast<int>(collection_.levels.size()) &&
      filter_->currentIndex() != 0) {
    filter_->setCurrentIndex(0);  // the level typed is filtered out: show all
  }
  if (model_->rowOf(number) >= 0) select(number);
}

void LevelBrowser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Laid out only now: the selected level comes into view.
  QTimer::singleShot(0, this, [this] {
    if (grid_->currentIndex().isValid()) grid_->scrollTo(grid_->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
}

bool LevelBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) {
    const int width = delegate_->fitWidth(grid_->viewport()->width());
    grid_->setGridSize({width, LevelTileDelegate::kTileHeight});
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
      typeDigit(key->key() - Qt::Key_0);
      return true;
    }
    // A, U and S: all levels, the unsolved ones, the solved ones.
    const int filter = key->key() == Qt::Key_A ? 0 : key->key() == Qt::Key_U ? 1 : key->key() == Qt::Key_S ? 2 : -1;
    if (plain && filter >= 0) {
      filter_->setCurrentIndex(filter);
      return true;
    }
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      choose(GameSession::LevelOpening::Play);
      return true;
    }
    if (plain && key->key() == Qt::Key_Backspace && !typed_.isEmpty()) {
      typed_.chop(1);
      typedLabel_->setText(typed_.isEmpty() ? QString() : tr("Level %1").arg(typed_));
      if (!typed_.isEmpty()) select(typed_.toInt());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kratovan
