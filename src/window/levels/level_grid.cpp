#include "levels/level_grid.h"

#include <QPainter>
#include <algorithm>

#include "ui/design_fonts.h"
#include "ui/palette.h"
#include "ui/text_encoding.h"

namespace kratovan {
namespace {

const QColor kTileFace(0, 0, 88);
const QColor kTileSelected(0, 0, 140);
const QColor kPlaceholder(0, 0, 48);
const QColor kMuted(170, 176, 210);

QColor progressColour(const BrowsedLevel& level) {
  if (!level.playable) return palette::kLightRed;
  switch (level.progress) {
    case LevelProgress::Solved: return palette::kHighlightGreen;
    case LevelProgress::Attempted: return palette::kYellow;
    case LevelProgress::New: break;
  }
  return kMuted;
}

}  // namespace

QString levelTitleOf(const BrowsedLevel& level, TextEncoding encoding) {
  const QString title = decodedText(level.title, encoding);
  return title == QString("Level %1").arg(level.number) ? QString() : title;
}

QString progressText(const BrowsedLevel& level, bool shortCounts) {
  if (!level.playable) return LevelGridModel::tr("Cannot be played");
  switch (level.progress) {
    case LevelProgress::Solved:
      if (!level.byMoves) return LevelGridModel::tr("Solved");
      return (shortCounts ? LevelGridModel::tr("Solved: %1 m, %2 p")
                          : LevelGridModel::tr("Solved: %1 moves, %2 pushes"))
          .arg(level.byMoves->moves)
          .arg(level.byMoves->pushes);
    case LevelProgress::Attempted:
      return (level.attemptMoves == 1 ? LevelGridModel::tr("Attempted: %1 move")
                                      : LevelGridModel::tr("Attempted: %1 moves"))
          .arg(level.attemptMoves);
    case LevelProgress::New: break;
  }
  return LevelGridModel::tr("New");
}

// --- the model

void LevelGridModel::setCollection(const BrowsedCollection* collection) {
  collection_ = collection;
  rebuild();
}

void LevelGridModel::setFilter(LevelFilter filter) {
  filter_ = filter;
  rebuild();
}

void LevelGridModel::setSort(LevelSort sort) {
  sort_ = sort;
  rebuild();
}

void LevelGridModel::rebuild() {
  beginResetModel();
  rows_.clear();
  rowOfIndex_.clear();
  if (collection_) {
    const std::vector<BrowsedLevel>& levels = collection_->levels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      const bool solved = levels[static_cast<std::size_t>(i)].progress == LevelProgress::Solved;
      if ((filter_ == LevelFilter::Solved && !solved) || (filter_ == LevelFilter::Unsolved && solved)) continue;
      rows_.push_back(i);
    }
    auto key = [this, &levels](int i) {
      const BrowsedLevel& level = levels[static_cast<std::size_t>(i)];
      const int primary = sort_ == LevelSort::Size ? level.width * level.height
                          : sort_ == LevelSort::Boxes ? level.boxes
                                                      : 0;
      return std::pair(primary, level.number);
    };
    std::stable_sort(rows_.begin(), rows_.end(), [&key](int a, int b) { return key(a) < key(b); });
    rowOfIndex_.assign(levels.size(), -1);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) rowOfIndex_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])] = row;
  }
  endResetModel();
}

int LevelGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

const BrowsedLevel& LevelGridModel::levelAt(int row) const {
  return collection_->levels[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
}

QVariant LevelGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const BrowsedLevel& level = levelAt(index.row());
  if (role == kNumberRole) return level.number;
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return QString("%1 %2").arg(level.number).arg(levelTitleOf(level, collection_->encoding)).trimmed();
  }
  if (role == Qt::ToolTipRole) return progressText(level, false);
  return {};
}

int LevelGridModel::rowOf(int number) const {
  if (!collection_) return -1;
  // Levels are listed by number, 1 first: the index is number - 1.
  const int i = number - 1;
  if (i < 0 || i >= static_cast<int>(rowOfIndex_.size())) return -1;
  if (collection_->levels[static_cast<std::size_t>(i)].number != number) return -1;
  return rowOfIndex_[static_cast<std::size_t>(i)];
}

void LevelGridModel::previewReady(int number) {
  const int row = rowOf(number);
  if (row < 0) return;
  const QModelIndex at = index(row);
  emit dataChanged(at, at, {Qt::DecorationRole});
}

// --- the previews

PreviewQueue::PreviewQueue(const Graphics& graphics, std::function<std::optional<LevelPicture>(int)> picture,
                           QSize box, QObject* parent)
    : QObject(parent), painter_(graphics), picture_(std::move(picture)), box_(box) {
  timer_.setObjectName("previewTimer");
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &PreviewQueue::drawSlice);
}

const QImage* PreviewQueue::preview(int number) {
  const auto found = drawn_.constFind(number);
  if (found != drawn_.constEnd()) return &found.value();
  const auto waiting = std::find(pending_.begin(), pending_.end(), number);
  if (waiting != pending_.end()) pending_.erase(waiting);
  pending_.push_back(number);
  // Tiles scrolled past long ago are not drawn any more.
  while (static_cast<int>(pending_.size()) > kKeptPreviews) pending_.pop_front();
  if (!timer_.isActive()) timer_.start();
  return nullptr;
}

void PreviewQueue::drawSlice() {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!pending_.empty() && elapsed.elapsed() < kSliceMs) {
    const int number = pending_.back();
    pending_.pop_back();
    if (drawn_.size() >= kKeptPreviews) drawn_.clear();
    const std::optional<LevelPicture> picture = picture_(number);
    QImage image;
    if (picture) image = painter_.draw(*picture, LevelPreview::cellToFit(*picture, box_));
    drawn_.insert(number, image);
    emit drawn(number);
  }
  if (pending_.empty()) timer_.stop();
}

// --- the tiles

QSize LevelTileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {tileWidth_, kTileHeight};
}

int LevelTileDelegate::fitWidth(int width) {
  const int columns = std::max(1, width / kTileWidth);
  tileWidth_ = std::max(kTileWidth, width / columns);
  return tileWidth_;
}

void LevelTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= model_.rowCount()) return;
  const BrowsedLevel& level = model_.levelAt(index.row());
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QRect tile = option.rect.adjusted(3, 3, -3, -3);
  painter->save();
  painter->fillRect(option.rect, palette::kPanelNavy);
  painter->fillRect(tile, selected ? kTileSelected : kTileFace);
  if (selected) {
    painter->setPen(QPen(palette::kAqua, 2));
    painter->drawRect(tile.adjusted(1, 1, -1, -1));
  }
  const QRect box(tile.left() + (tile.width() - kPreviewBox.width()) / 2, tile.top() + 6, kPreviewBox.width(),
                  kPreviewBox.height());
  if (const QImage* preview = level.playable ? previews_.preview(level.number) : nullptr; preview && !preview->isNull()) {
    const QPoint at(box.left() + (box.width() - preview->width()) / 2, box.top() + (box.height() - preview->height()) / 2);
    painter->drawImage(at, *preview);
  } else {
    painter->fillRect(box, kPlaceholder);
  }
  const QRect text = tile.adjusted(6, box.bottom() - tile.top() + 4, -6, -4);
  QFont bold = systemFont();
  bold.setBold(true);
  const QFontMetrics boldMetrics(bold);
  const int line = boldMetrics.height();
  const QString number = QString::number(level.number);
  painter->setFont(bold);
  painter->setPen(palette::kAqua);
  painter->drawText(QRect(text.left(), text.top(), text.width(), line), Qt::AlignLeft | Qt::AlignVCenter, number);
  const int numberWidth = boldMetrics.horizontalAdvance(number) + 6;
  const QFont plain = systemFont();
  const QFontMetrics metrics(plain);
  painter->setFont(plain);
  painter->setPen(Qt::white);
  const QString title = levelTitleOf(level, model_.collection()->encoding);
  painter->drawText(QRect(text.left() + numberWidth, text.top(), text.width() - numberWidth, line),
                    Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(title, Qt::ElideRight, text.width() - numberWidth));
  painter->setPen(kMuted);
  const QString size =
      level.playable ? LevelGridModel::tr("%1 \u00D7 %2, %3 boxes").arg(level.width).arg(level.height).arg(level.boxes)
                     : QString();
  painter->drawText(QRect(text.left(), text.top() + line, text.width(), line), Qt::AlignLeft | Qt::AlignVCenter, size);
  painter->setPen(progressColour(level));
  painter->drawText(QRect(text.left(), text.top() + 2 * line, text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                    metrics.elidedText(progressText(level), Qt::ElideRight, text.width()));
  painter->restore();
}

}  // namespace kratovan
