// PackProgressDelegate: draws an entry of the level pack chooser's list as the
// list would, its title on the left and, right-aligned in the same font and
// colour, how many of its levels are solved ("12/155") when the entry carries
// that text under kProgressRole. Used by TLevelpac only.
#pragma once

#include <QStyledItemDelegate>

namespace kratovan {

class PackProgressDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // The item data role of the progress text.
  static constexpr int kProgressRole = Qt::UserRole + 1;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace kratovan
