// SettingsDialog: the small modal dialog of the game's settings (F2): sounds on
// or off, the keeper's pace on the autopilot's walks and pushes, the pace at
// which a solution found by S starts playing, the time limits of S and H, the
// mouse wheel's undo and the language. Every change is stored at once and handed
// to the window through the callback, so that it applies while the dialog is
// still open; the language alone (look/language, ui/language.h) applies at the
// next start. Close (or Escape) only closes it. Its controls carry object names.
#pragma once

#include <QDialog>
#include <functional>

#include "settings/game_settings.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace kratovan {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // changed: called with the settings after every change, once they are stored.
  SettingsDialog(QWidget* parent, std::function<void(const GameSettings&)> changed);

  // Shows the settings given, modally, until the player closes the dialog.
  void edit(const GameSettings& settings);

 private:
  void fill(const GameSettings& settings);
  void collect();
  void storeLanguage();

  std::function<void(const GameSettings&)> changed_;
  GameSettings settings_;
  bool filling_ = false;  // the controls are being set from settings_: no change to report
  QCheckBox* sound_ = nullptr;
  QComboBox* pace_ = nullptr;
  QComboBox* solutionSpeed_ = nullptr;
  QSpinBox* solveSeconds_ = nullptr;
  QSpinBox* hintSeconds_ = nullptr;
  QCheckBox* wheelUndo_ = nullptr;
  QComboBox* language_ = nullptr;  // look/language, stored apart from GameSettings
};

}  // namespace kratovan
