// The level browser's grid: LevelGridModel lists the levels of a browsed
// collection (session/catalog.h) filtered (all, unsolved, solved) and sorted
// (by number, size or box count); PreviewQueue draws their previews lazily,
// only those a tile asked for, newest request first, in slices of a few
// milliseconds on the window's timer so that the window never waits for a
// screenful, keeping the most recent ones; LevelTileDelegate paints a tile:
// the preview, number and title, size and boxes, and the player's progress.
// Used by LevelBrowser only.
#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/catalog.h"
#include "ui/level_preview.h"

namespace kratovan {

enum class LevelFilter { All, Unsolved, Solved };
enum class LevelSort { Number, Size, Boxes };

class LevelGridModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The level's number under this role.
  static constexpr int kNumberRole = Qt::UserRole + 1;

  explicit LevelGridModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // The collection shown; it must outlive the model or be replaced first.
  void setCollection(const BrowsedCollection* collection);
  void setFilter(LevelFilter filter);
  void setSort(LevelSort sort);
  LevelFilter filter() const { return filter_; }
  LevelSort sort() const { return sort_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The level at row (0..rowCount()-1).
  const BrowsedLevel& levelAt(int row) const;
  // The row of level number, or -1 when it is filtered out or there is none.
  int rowOf(int number) const;
  // A level's preview is drawn: its tile paints again.
  void previewReady(int number);
  const BrowsedCollection* collection() const { return collection_; }

 private:
  void rebuild();

  const BrowsedCollection* collection_ = nullptr;
  LevelFilter filter_ = LevelFilter::All;
  LevelSort sort_ = LevelSort::Number;
  std::vector<int> rows_;           // indices into collection_->levels
  std::vector<int> rowOfIndex_;     // by index into collection_->levels; -1 when filtered out
};

class PreviewQueue : public QObject {
  Q_OBJECT

 public:
  // How long one slice draws at most, and how many previews are kept.
  static constexpr int kSliceMs = 6;
  static constexpr int kKeptPreviews = 600;

  // picture(number): the level's picture, or nothing; drawn in square cells
  // that fit box.
  PreviewQueue(const Graphics& graphics, std::function<std::optional<LevelPicture>(int)> picture, QSize box,
               QObject* parent = nullptr);

  // The preview of level number when drawn; else nullptr, and it is drawn soon.
  const QImage* preview(int number);
  // Draws asked-for previews for at most kSliceMs (the timer's handler).
  void drawSlice();
  // How many previews wait to be drawn.
  int waiting() const { return static_cast<int>(pending_.size()); }
  // How many previews are drawn and kept.
  int kept() const { return static_cast<int>(drawn_.size()); }
  QTimer& timer() { return timer_; }

 signals:
  void drawn(int number);

 private:
  LevelPreview painter_;
  std::function<std::optional<LevelPicture>(int)> picture_;
  QSize box_;
  QHash<int, QImage> drawn_;
  std::deque<int> pending_;  // newest last
  QTimer timer_;
};

class LevelTileDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kTileWidth = 184;
  static constexpr int kTileHeight = 178;
  static constexpr QSize kPreviewBox{168, 118};

  LevelTileDelegate(const LevelGridModel& model, PreviewQueue& previews, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), model_(model), previews_(previews) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Tiles as wide as a row of them fills width (at least kTileWidth each).
  int fitWidth(int width);

 private:
  int tileWidth_ = kTileWidth;
  const LevelGridModel& model_;
  PreviewQueue& previews_;
};

// The progress line of a tile ("Solved: 97 m, 30 p", "Attempted: 12 moves",
// "New", "Cannot be played"), and of the details (the counts in words).
QString progressText(const BrowsedLevel& level, bool shortCounts = true);
// A level's title as the browser shows it: none for the "Level n" a text
// collection's level without a title of its own is given.
QString levelTitleOf(const BrowsedLevel& level, TextEncoding encoding);

}  // namespace kratovan
