#pragma once
// The shapes of the values only the chip identity card prints: the sex in
// both languages, the document number, the nationality, the machine-
// readable zone's lines and the zone's status in the result file.
#include <string_view>

/// "K/F" (kadın / female) or "E/M" (erkek / male).
bool IsPrintedSex(std::u16string_view value);

/// Nine characters, each a capital Latin letter or a digit.
bool IsDocumentNumber(std::u16string_view value);

/// A country's short name, a slash, its three-letter code: "T.C./TUR".
bool IsPrintedNationality(std::u16string_view value);

/// Thirty characters, each "A"-"Z", "0"-"9" or the filler "<".
bool IsZoneLine(std::u16string_view value);

/// The zone's status as the result file gives it.
inline constexpr std::u16string_view kZoneValid = u"GEÇERLİ";  // every check digit holds
inline constexpr std::u16string_view kZoneFailed = u"HATALI";  // found, but a check failed: lines withheld
bool IsZoneStatus(std::u16string_view value);
