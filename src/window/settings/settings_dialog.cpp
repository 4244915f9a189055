#include "settings/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/screen.h"

namespace kratovan {
namespace {

QString paceText(int ms) {
  if (ms == 0) return QStringLiteral("instant");
  QString text = QString("%1 ms a step").arg(ms);
  if (ms == GameSettings::kDefaultPaceMs) text += " (default)";
  return text;
}

QString solutionSpeedText(int ms) {
  QString text = QString("%1 ms a move").arg(ms);
  if (ms == GameSettings::kDefaultSolutionIntervalMs) text += " (as play starts a movie)";
  return text;
}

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
  setWindowTitle("Settings");
  setModal(true);
  sound_ = new QCheckBox("Sounds", this);
  sound_->setObjectName("sound");
  pace_ = choiceBox(this, "autopilotpace", GameSettings::kPaceChoices, paceText);
  solutionSpeed_ = choiceBox(this, "solutionspeed", GameSettings::kSolutionIntervalChoices, solutionSpeedText);
  solveSeconds_ = secondsBox(this, "solveseconds");
  hintSeconds_ = secondsBox(this, "hintseconds");
  wheelUndo_ = new QCheckBox("The mouse wheel takes back and redoes moves", this);
  wheelUndo_->setObjectName("wheelundo");

  auto* form = new QFormLayout;
  form->addRow(sound_);
  form->addRow("Keeper's walks and pushes:", pace_);
  form->addRow("A solution found by S plays at:", solutionSpeed_);
  form->addRow("Time limit of a solve (S):", solveSeconds_);
  form->addRow("Time limit of a hint (H):", hintSeconds_);
  form->addRow(wheelUndo_);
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

}  // namespace kratovan
