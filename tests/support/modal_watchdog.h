// Test helper for the window tests: a watchdog that fails the running test as
// soon as a modal dialog comes up that no test answers, names the dialog (type,
// title, text) and closes it, so that an unexpected message box costs its test a
// failure within milliseconds instead of blocking it until CTest's timeout. A
// test declares the dialogs it answers: a wait of window_fixture.h does so until
// it has acted, an ExpectedDialogs scope for a test's own answering code; a
// dialog a wait acted on is left alone until it closes.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace kratovan::test {

// The declarations of expected dialogs: one matcher per declaring object.
struct DialogExpectations {
  std::vector<std::pair<const void*, std::function<bool(const QWidget&)>>> matchers;

  static DialogExpectations& instance() {
    static DialogExpectations expectations;
    return expectations;
  }
  void add(const void* owner, std::function<bool(const QWidget&)> matches) {
    matchers.emplace_back(owner, std::move(matches));
  }
  void remove(const void* owner) {
    std::erase_if(matchers, [owner](const auto& entry) { return entry.first == owner; });
  }
};

// The name of the property that marks a dialog a wait has acted on.
constexpr const char* kAnsweredProperty = "kratovanTestAnswered";

// Marks dialog as answered by the test: the watchdog leaves it alone until it
// closes (finished), so that its next showing must be expected anew.
inline void markAnswered(QWidget& dialog) {
  dialog.setProperty(kAnsweredProperty, true);
  if (auto* box = qobject_cast<QDialog*>(&dialog)) {
    QObject::connect(
        box, &QDialog::finished, box, [box] { box->setProperty(kAnsweredProperty, false); },
        Qt::SingleShotConnection);
  }
}

// Whether a test answers this dialog: marked answered, or matched by a declaration.
inline bool isExpectedDialog(const QWidget& dialog) {
  if (dialog.property(kAnsweredProperty).toBool()) return true;
  const auto& matchers = DialogExpectations::instance().matchers;
  return std::any_of(matchers.begin(), matchers.end(), [&](const auto& entry) { return entry.second(dialog); });
}

// While it lives, dialogs of type Dialog are answered by the test's own code
// (a timer of its own), not by a wait: the watchdog leaves them alone.
template <typename Dialog>
class ExpectedDialogs {
 public:
  ExpectedDialogs() {
    DialogExpectations::instance().add(this, [](const QWidget& w) { return qobject_cast<const Dialog*>(&w) != nullptr; });
  }
  ~ExpectedDialogs() { DialogExpectations::instance().remove(this); }
  ExpectedDialogs(const ExpectedDialogs&) = delete;
  ExpectedDialogs& operator=(const ExpectedDialogs&) = delete;
};

// "QMessageBox "Title": its text", the text cut to a few hundred characters;
// for another dialog the texts of its labels.
inline QString describeDialog(const QWidget& dialog) {
  constexpr int kMaxText = 300;
  QString text;
  if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
    text = box->text();
    if (!box->informativeText().isEmpty()) text += " / " + box->informativeText();
  } else {
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) labels << label->text();
    }
    text = labels.join(" / ");
  }
  if (text.size() > kMaxText) text = text.left(kMaxText) + "...";
  return QString("%1 \"%2\": %3").arg(dialog.metaObject()->className(), dialog.windowTitle(), text);
}

// The default report: a failure of the running test function.
inline void failRunningTest(const QString& description) {
  const QByteArray message = ("an unexpected modal dialog came up and was closed: " + description).toUtf8();
  if (QTest::currentTestFunction()) QTest::qFail(message.constData(), __FILE__, __LINE__);
  else qFatal("%s", message.constData());
}

// Polls the application's top-level widgets every few milliseconds; a visible
// modal one that no test expects is reported and closed (rejected). One per
// test program, for its whole run: a member of the test class.
class ModalWatchdog : public QObject {
 public:
  using Report = std::function<void(const QString& description)>;
  static constexpr int kPollMs = 10;

  explicit ModalWatchdog(Report report = failRunningTest) : report_(std::move(report)) {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(kPollMs);
  }

 private:
  void poll() {
    QList<QPointer<QWidget>> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) shown << widget;
    for (const QPointer<QWidget>& widget : shown) {
      if (!widget || !widget->isVisible()) continue;
      if (!widget->isModal() && widget != QApplication::activeModalWidget()) continue;
      if (isExpectedDialog(*widget)) continue;
      report_(describeDialog(*widget));
      if (auto* dialog = qobject_cast<QDialog*>(widget.data())) dialog->reject();
      else widget->close();
    }
  }

  Report report_;
  QTimer timer_;
};

}  // namespace kratovan::test
