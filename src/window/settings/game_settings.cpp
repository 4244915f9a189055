#include "settings/game_settings.h"

#include <QSettings>
#include <algorithm>
#include <iterator>

namespace kratovan {
namespace {

constexpr const char* kOrganisation = "kratovan";
constexpr const char* kApplication = "kratovan";
constexpr const char* kSoundKey = "sound/enabled";
constexpr const char* kPaceKey = "play/autopilotStepMs";
constexpr const char* kSolutionIntervalKey = "solver/solutionIntervalMs";
constexpr const char* kSolveSecondsKey = "solver/solveSeconds";
constexpr const char* kHintSecondsKey = "solver/hintSeconds";

template <typename Choices>
int choiceOr(const QSettings& settings, const char* key, const Choices& choices, int fallback) {
  bool ok = false;
  const int value = settings.value(key, fallback).toInt(&ok);
  return ok && std::find(std::begin(choices), std::end(choices), value) != std::end(choices) ? value : fallback;
}

int secondsOr(const QSettings& settings, const char* key, int fallback) {
  bool ok = false;
  const int value = settings.value(key, fallback).toInt(&ok);
  return ok && value >= GameSettings::kMinSearchSeconds && value <= GameSettings::kMaxSearchSeconds ? value
                                                                                                   : fallback;
}

}  // namespace

GameSettings GameSettings::load() {
  const QSettings stored(kOrganisation, kApplication);
  GameSettings s;
  s.sound = stored.value(kSoundKey, s.sound).toBool();
  s.paceMs = choiceOr(stored, kPaceKey, kPaceChoices, s.paceMs);
  s.solutionIntervalMs = choiceOr(stored, kSolutionIntervalKey, kSolutionIntervalChoices, s.solutionIntervalMs);
  s.solveSeconds = secondsOr(stored, kSolveSecondsKey, s.solveSeconds);
  s.hintSeconds = secondsOr(stored, kHintSecondsKey, s.hintSeconds);
  s.wheelUndo = stored.value(kWheelUndoKey, s.wheelUndo).toBool();
  return s;
}

void GameSettings::save() const {
  QSettings stored(kOrganisation, kApplication);
  stored.setValue(kSoundKey, sound);
  stored.setValue(kPaceKey, paceMs);
  stored.setValue(kSolutionIntervalKey, solutionIntervalMs);
  stored.setValue(kSolveSecondsKey, solveSeconds);
  stored.setValue(kHintSecondsKey, hintSeconds);
  stored.setValue(kWheelUndoKey, wheelUndo);
  stored.sync();
}

}  // namespace kratovan
