/*
 * Turns raw bytes into QString text, Windows-1252 going by way of UTF-8.
 */
#include "ui/text_encoding.h"

#include "io/windows1252.h"

namespace kratovan {

QString fromWindows1252(const std::string& bytes) { return QString::fromStdString(utf8FromWindows1252(bytes)); }

QString decodedText(const std::string& bytes, TextEncoding encoding) {
  // The length is passed along, so a zero byte does not end the text early.
  if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return fromWindows1252(bytes);
}

}  // namespace kratovan
