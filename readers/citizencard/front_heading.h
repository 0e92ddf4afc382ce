#pragma once
// The heading every identity-card front prints across its top ("TÜRKİYE
// CUMHURİYETİ / NÜFUS CÜZDANI"). The fields are cut from the part of the
// front below it, so a cut page that shows the heading was cut from a card
// lying the wrong way up: the turn test misjudged a layout it has not met.
#include <string_view>

/// True when `pageText` holds "CUMHURİYETİ" or "CÜZDANI" as a word, read
/// with lost marks, small letters for capitals or up to two letters wrong,
/// but not shorter ("CUMHURİYET" is no heading).
bool ShowsFrontHeading(std::u16string_view pageText);
