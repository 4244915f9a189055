// Sounds of the game, synthesised: a short soft blip for a move taken back, a
// rising chime for a solved level and a low falling buzz for a push that leaves
// the position lost. Mono samples in [-1, 1] at kSampleRate, with
// smooth attacks and fades so that neither clicks.
#pragma once

#include <vector>

namespace kratovan::art {

inline constexpr int kSampleRate = 22050;

std::vector<double> undoSound();  // about 100 ms
std::vector<double> doneSound();  // about 1.1 s
std::vector<double> deadlockSound();  // about 0.3 s

}  // namespace kratovan::art
