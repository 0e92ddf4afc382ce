#pragma once
// Character conversions between UTF-16 (the libraries' text), UTF-8 (file
// system paths) and Windows-1254 (the launcher's "ANSI" files), through iconv.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// UTF-16 to UTF-8; U+DC80..U+DCFF standing alone become the bytes 0x80..0xFF
// again (see FromUtf8), other unpaired surrogates U+FFFD.
SCANDESK_EXPORT std::string ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; a byte that is not part of valid UTF-8 is kept as the lone
// surrogate U+DC80 + (byte - 0x80), so that a path in another code page
// converts back to the same bytes; it shows as an unknown character.
SCANDESK_EXPORT std::u16string FromUtf8(std::string_view text);
// UTF-16 to Windows-1254; characters the code page lacks become '?'.
SCANDESK_EXPORT std::string ToCp1254(std::u16string_view text);
// Windows-1254 to UTF-16 (every byte maps; undefined ones become U+FFFD).
SCANDESK_EXPORT std::u16string FromCp1254(std::string_view bytes);

// UTF-16 as little-endian bytes, two per unit, without a byte-order mark.
SCANDESK_EXPORT std::string ToUtf16LeBytes(std::u16string_view text);
// Little- or big-endian bytes as UTF-16, two per unit; an odd last byte is
// dropped. No byte-order mark is looked for or removed.
SCANDESK_EXPORT std::u16string FromUtf16LeBytes(std::string_view bytes);
SCANDESK_EXPORT std::u16string FromUtf16BeBytes(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (an empty text is).
SCANDESK_EXPORT bool IsValidUtf8(std::string_view bytes);

// Length of a NUL-terminated UTF-16 string; 0 for null.
SCANDESK_EXPORT std::size_t WideLength(const char16_t* text);
// A NUL-terminated UTF-16 string as a view; empty for null.
inline std::u16string_view WideView(const char16_t* text) { return {text ? text : u"", WideLength(text)}; }

}  // namespace platform
