#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kratovan::art {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A raised-cosine ramp from 0 at t = 0 to 1 at t = length.
double ramp(double t, double length) {
  if (t <= 0) return 0;
  if (t >= length) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// One bell-like note added into out from onset: a sine with two soft overtones,
// a quick attack and an exponential decay, faded to silence by its end.
void addNote(std::vector<double>& out, double onset, double frequency, double length, double decay,
             double gain) {
  const auto first = static_cast<size_t>(onset * kSampleRate);
  const auto count = static_cast<size_t>(length * kSampleRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double tone = std::sin(kTwoPi * frequency * t) + 0.28 * std::sin(kTwoPi * 2 * frequency * t) +
                        0.08 * std::sin(kTwoPi * 3 * frequency * t);
    const double envelope = ramp(t, 0.006) * std::exp(-t / decay) * ramp(length - t, 0.04);
    out[first + i] += gain * envelope * tone;
  }
}

void normalise(std::vector<double>& samples, double peak) {
  double largest = 0;
  for (double s : samples) largest = std::max(largest, std::abs(s));
  if (largest == 0) return;
  for (double& s : samples) s *= peak / largest;
}

}  // namespace

std::vector<double> undoSound() {
  constexpr double kLength = 0.1;
  std::vector<double> samples(static_cast<size_t>(kLength * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A falling blip: 900 Hz gliding down to 520 Hz.
    const double frequency = 520 + 380 * std::exp(-t / 0.025);
    phase += kTwoPi * frequency / kSampleRate;
    const double envelope = ramp(t, 0.004) * std::exp(-t / 0.03) * ramp(kLength - t, 0.015);
    samples[i] = envelope * (std::sin(phase) + 0.15 * std::sin(2 * phase));
  }
  normalise(samples, 0.45);
  return samples;
}

std::vector<double> doneSound() {
  constexpr double kLength = 1.1;
  std::vector<double> samples(static_cast<size_t>(kLength * kSampleRate));
  // C major arpeggio up to the octave, then the last note rings with its chord.
  const double notes[] = {523.25, 659.25, 783.99, 1046.50};
  for (int i = 0; i < 4; ++i) {
    const double onset = 0.11 * i;
    const bool last = i == 3;
    addNote(samples, onset, notes[i], kLength - onset, last ? 0.32 : 0.2, last ? 1.0 : 0.8);
  }
  addNote(samples, 0.33, 659.25, kLength - 0.33, 0.3, 0.35);
  addNote(samples, 0.33, 783.99, kLength - 0.33, 0.3, 0.3);
  normalise(samples, 0.6);
  return samples;
}

// Two short low notes falling a fourth, with a soft reedy edge: a warning that
// stands apart from the undo blip and the chime.
std::vector<double> deadlockSound() {
  constexpr double kLength = 0.3;
  std::vector<double> samples(static_cast<size_t>(kLength * kSampleRate));
  const struct {
    double onset, frequency, length;
  } notes[] = {{0.0, 330.0, 0.13}, {0.12, 247.0, 0.18}};
  for (const auto& note : notes) {
    const auto first = static_cast<size_t>(note.onset * kSampleRate);
    const auto count = static_cast<size_t>(note.length * kSampleRate);
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double phase = kTwoPi * note.frequency * t;
      const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.18 * std::sin(3 * phase);
      const double envelope = ramp(t, 0.005) * std::exp(-t / 0.09) * ramp(note.length - t, 0.02);
      samples[first + i] += envelope * tone;
    }
  }
  normalise(samples, 0.5);
  return samples;
}

}  // namespace kratovan::art
