// Texts of level packs are 8-bit; the window shows them as Windows-1252.
#pragma once

#include <QString>
#include <string>

namespace kratovan {

QString fromWindows1252(const std::string& bytes);

}  // namespace kratovan
