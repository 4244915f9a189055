/*
 * Assembles the whole file in memory, header first, and writes it in one call, so a short write
 * counts as failure.
 */
#include "wav_file.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace kratovan::art {
namespace {

void putLe(QByteArray& bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWav(const std::vector<double>& samples, int sampleRate, const QString& path) {
  constexpr quint32 kBytesPerSample = 2;
  const quint32 dataBytes = static_cast<quint32>(samples.size()) * kBytesPerSample;
  QByteArray bytes;
  bytes.append("RIFF");
  // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36.
  putLe(bytes, 36 + dataBytes, 4);
  bytes.append("WAVE");
  bytes.append("fmt ");
  putLe(bytes, 16, 4);
  putLe(bytes, 1, 2);  // PCM
  putLe(bytes, 1, 2);  // mono
  putLe(bytes, static_cast<quint32>(sampleRate), 4);
  putLe(bytes, static_cast<quint32>(sampleRate) * kBytesPerSample, 4);
  putLe(bytes, kBytesPerSample, 2);
  putLe(bytes, 16, 2);
  bytes.append("data");
  putLe(bytes, dataBytes, 4);
  for (double sample : samples) {
    // Clamping comes before scaling so that the value fits 16 bits: 1.5 becomes 32767 and -1.0
    // becomes -32767.
    const auto value = static_cast<qint16>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
    putLe(bytes, static_cast<quint16>(value), 2);
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace kratovan::art
