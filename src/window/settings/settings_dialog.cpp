#include "settings/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/language.h"
#include "ui/screen.h"

namespace kratovan {
namespace {

QString paceText(int ms) {
  if (ms == 0) return SettingsDialog::tr("instant");
  if (ms == GameSettings::kDefaultPaceMs) return SettingsDialog::tr("%1 ms a step (default)").arg(ms);
  return SettingsDialog::tr("%1 ms a step").arg(ms);
}

QString solutionSpeedText(int ms) {
  if (ms == GameSettings::kDefaultSolutionIntervalMs) {
    return SettingsDialog::tr("%1 ms a move (as play starts a movie)").arg(ms);
  }
  return SettingsDialog::tr("%1 ms a move").arg(ms);
}

// The choices of the language: the setting's value and its name. The
// languages are named in their own words, as a player looks for them.
struct LanguageChoice {
  const char* value;
  const char* name;
};
const LanguageChoice kLanguageChoices[] = {
    {"", QT_TRANSLATE_NOOP("kratovan::SettingsDialog", "as the system's")},
    {"en", "English"},
    {"de", "Deutsch"},
};

QSpinBox* secondsBox(QWidget* parent, const char* name) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(GameSettings::kMinSearchSeconds, GameSettings::kMaxSearchSeconds);
  box->setSuffix(" s");
  return box;
}

template <typename Choices>
QComboBox* choiceBox(QWidget* parent, const char* name, const Choices& choices, QString (*text)(int)) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (int value : choices) box->addItem(text(value), value);
  return box;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent, std::function<void(const GameSettings&)> changed)
    : QDialog(parent), changed_(std::move(changed)) {
  setObjectName("settings");
  setWindowTitle(tr("Settings"));
  setModal(true);
  sound_ = new QCheckBox(tr("Sounds"), this);
  sound_->setObjectName("sound");
  pace_ = choiceBox(this, "autopilotpace", GameSettings::kPaceChoices, paceText);
  solutionSpeed_ = choiceBox(this, "solutionspeed", GameSettings::kSolutionIntervalChoices, solutionSpeedText);
  solveSeconds_ = secondsBox(this, "solveseconds");
  hintSeconds_ = secondsBox(this, "hintseconds");
  wheelUndo_ = new QCheckBox(tr("The mouse wheel takes back and redoes moves"), this);
  wheelUndo_->setObjectName("wheelundo");
  language_ = new QComboBox(this);
  language_->setObjectName("language");
  for (const LanguageChoice& choice : kLanguageChoices) {
    language_->addItem(choice.value[0] ? QString(choice.name) : tr(choice.name), QString(choice.value));
  }
  // The window's texts are set as its controls are made: another language
  // shows from the next start on.
  auto* languageNote = new QLabel(tr("The language changes at the next start."), this);
  languageNote->setObjectName("languagenote");

  auto* form = new QFormLayout;
  form->addRow(sound_);
  form->addRow(tr("Keeper's walks and pushes:"), pace_);
  form->addRow(tr("A solution found by S plays at:"), solutionSpeed_);
  form->addRow(tr("Time limit of a solve (S):"), solveSeconds_);
  form->addRow(tr("Time limit of a hint (H):"), hintSeconds_);
  form->addRow(wheelUndo_);
  form->addRow(tr("Language:"), language_);
  form->addRow(QString(), languageNote);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("close");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  for (QCheckBox* box : {sound_, wheelUndo_}) connect(box, &QCheckBox::toggled, this, [this] { collect(); });
  for (QComboBox* box : {pace_, solutionSpeed_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { collect(); });
  }
  connect(language_, &QComboBox::currentIndexChanged, this, [this] { storeLanguage(); });
  for (QSpinBox* box : {solveSeconds_, hintSeconds_}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { collect(); });
  }
}

void SettingsDialog::edit(const GameSettings& settings) {
  fill(settings);
  adjustSize();
  centreOnScreen(*this);
  exec();
}

void SettingsDialog::fill(const GameSettings& settings) {
  settings_ = settings;
  filling_ = true;
  sound_->setChecked(settings.sound);
  pace_->setCurrentIndex(pace_->findData(settings.paceMs));
  solutionSpeed_->setCurrentIndex(solutionSpeed_->findData(settings.solutionIntervalMs));
  solveSeconds_->setValue(settings.solveSeconds);
  hintSeconds_->setValue(settings.hintSeconds);
  wheelUndo_->setChecked(settings.wheelUndo);
  // A value the dialog does not offer reads as the system's choice, as it plays.
  const int language = language_->findData(QSettings("kratovan", "kratovan").value(kLanguageKey).toString());
  language_->setCurrentIndex(std::max(language, 0));
  filling_ = false;
}

void SettingsDialog::collect() {
  if (filling_) return;
  GameSettings now = settings_;
  now.sound = sound_->isChecked();
  now.paceMs = pace_->currentData().toInt();
  now.solutionIntervalMs = solutionSpeed_->currentData().toInt();
  now.solveSeconds = solveSeconds_->value();
  now.hintSeconds = hintSeconds_->value();
  now.wheelUndo = wheelUndo_->isChecked();
  if (now == settings_) return;
  settings_ = now;
  settings_.save();
  if (changed_) changed_(settings_);
}

void SettingsDialog::storeLanguage() {
  if (filling_) return;
  QSettings stored("kratovan", "kratovan");
  stored.setValue(kLanguageKey, language_->currentData().toString());
  stored.sync();
}

}  // namespace kratovan
