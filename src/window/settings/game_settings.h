// GameSettings: the player's choices that last across starts, kept by Qt's
// settings for the organisation and application "kratovan" (on Linux
// ~/.config/kratovan/kratovan.conf, or below $XDG_CONFIG_HOME): the sounds, the
// keeper's pace on the autopilot's walks and pushes, the pace at which a
// solution found by the solver starts playing, the solver's time limits and the
// mouse wheel's undo. Read once at start, written on every change; a value out
// of range reads as its default. The main window and the settings dialog use it.
#pragma once

namespace kratovan {

struct GameSettings {
  // The choices the dialog offers for the keeper's pace, in ms a step; 0 is
  // instant: the pause after a move lasts until the clock's reading changes.
  static constexpr int kPaceChoices[] = {0, 20, 40, 80, 150};
  static constexpr int kDefaultPaceMs = 40;
  // The intervals a solution found by S starts playing at: those continuous
  // play steps through on repeated presses of play (200, 170, ... 20 ms).
  static constexpr int kSolutionIntervalChoices[] = {200, 110, 50, 20};
  static constexpr int kDefaultSolutionIntervalMs = 200;
  static constexpr int kMinSearchSeconds = 5;
  static constexpr int kMaxSearchSeconds = 3600;

  bool sound = true;
  int paceMs = kDefaultPaceMs;
  int solutionIntervalMs = kDefaultSolutionIntervalMs;
  int solveSeconds = 60;
  int hintSeconds = 30;
  bool wheelUndo = true;

  // The settings as stored, defaults where nothing (or nothing valid) is.
  static GameSettings load();
  // Stores every value.
  void save() const;

  friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// The key of the mouse wheel's undo and redo (true: on), read where the wheel is
// handled.
inline constexpr const char* kWheelUndoKey = "play/wheelUndo";

}  // namespace kratovan
