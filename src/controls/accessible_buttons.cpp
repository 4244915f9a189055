#include "accessible_buttons.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "image_button.h"

namespace kratovan {
namespace {

class ImageButtonAccessible : public QAccessibleWidget {
 public:
  explicit ImageButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) static_cast<TImageButton*>(widget())->click();
  }
};

QAccessibleInterface* imageButtonFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(TImageButton::staticMetaObject.className()) && object && object->isWidgetType()) {
    return new ImageButtonAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void installAccessibleButtons() {
  static const bool installed = [] {
    QAccessible::installFactory(imageButtonFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace kratovan
