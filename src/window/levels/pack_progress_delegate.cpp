/*
 * Paints a list entry in two passes: the style first draws the item with its text emptied, then
 * the title and the optional progress text are drawn by hand on top.
 */
#include "levels/pack_progress_delegate.h"

#include <QApplication>
#include <QPainter>

namespace kratovan {

void PackProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  const QString title = item.text;
  const QString progress = index.data(kProgressRole).toString();
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  // The face of the entry (selection, focus) as the list draws it, without text.
  item.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

  // The inset Qt's common style gives item text, so the hand-drawn title sits where the list's own
  // would.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
  const QRect text = item.rect.adjusted(margin, 0, -margin, 0);
  const QFontMetrics& metrics = item.fontMetrics;
  // A title is elided before it reaches the progress text: in a 200 pixel text area with a margin
  // of 3 and a progress 40 wide, it gets 200 - 46 = 154 pixels.
  const int progressWidth = progress.isEmpty() ? 0 : metrics.horizontalAdvance(progress) + 2 * margin;
  const QPalette::ColorGroup group = item.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  const bool selected = item.state.testFlag(QStyle::State_Selected);
  painter->save();
  painter->setFont(item.font);
  painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  const QString shown = metrics.elidedText(title, Qt::ElideRight, text.width() - progressWidth);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
  if (!progress.isEmpty()) painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, progress);
  painter->restore();
}

}  // namespace kratovan
