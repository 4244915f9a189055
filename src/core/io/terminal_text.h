// Text for a terminal: a title, an author, a name or a message that holds text
// from a file, made safe to print, so that no byte of a file can recolour,
// retitle or otherwise drive the terminal it is printed on. Pure; used by
// kratovan-tool for everything it prints that a file may have put there.
#pragma once

#include <string>
#include <string_view>

namespace kratovan {

// text as valid UTF-8 with every control character shown escaped: the C0
// controls and DEL as "\x1b" (two hex digits), the C1 controls U+0080..U+009F
// as "\u009b", and each byte that starts no well-formed UTF-8 character (a
// stray continuation, a truncated or overlong form, a surrogate) as "\xc0".
// Every other character, and the backslash, stays as it is.
std::string terminalText(std::string_view text);

}  // namespace kratovan
