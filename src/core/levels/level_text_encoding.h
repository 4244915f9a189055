// The encoding of a collection's texts (titles, authors): a level pack stores
// 8-bit Windows-1252 text, a text collection is read as UTF-8. Readers pass the
// bytes on as they are; whoever shows them decodes them by this.
#pragma once

namespace kratovan {

enum class TextEncoding { Windows1252, Utf8 };

}  // namespace kratovan
