// WAV output: mono 16-bit PCM samples in a RIFF/WAVE file (a "fmt " chunk of 16
// bytes followed by the "data" chunk).
#pragma once

#include <QString>
#include <vector>

namespace kratovan::art {

// samples in [-1, 1], clipped; false if the file cannot be written.
bool writeWav(const std::vector<double>& samples, int sampleRate, const QString& path);

}  // namespace kratovan::art
