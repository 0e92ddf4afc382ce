#pragma once
// The blood group and issuer line of a licence back: the group read from
// whatever the engine made of it ("4B RH+", "ABRİ", "RH"), and the issuer's
// number after it. Comments marked "Standing rule" keep the reader's
// long-standing rules as they are; the rest are later additions.
#include <string>
#include <string_view>

/// What the blood line gives.
struct BloodLine {
  std::u16string group;
  std::u16string issuer;
};

/// Blood group and issuer share a line: the issuer's number last (the group
/// before it can itself look like a number: "4B RH+ 042"), the group in the
/// text before it; without a number the whole line is the group.
BloodLine ReadBloodLine(const std::u16string& line);

/// The blood group in the text before the issuer's number, in the form the
/// result file carries ("ARH+", "ABRH-", "ORH+"): blanks and stops dropped,
/// digits read for group letters mapped back ("4" A, "8" B, "0" O), any dash
/// after "RH" a minus and any other sign, or none, the plus. Text without
/// "RH", or with no group before it, goes through the standing repairs
/// instead.
std::u16string ReadBloodGroup(std::u16string_view text);

/// A blood group whose Rh sign was read as a "T" ("ARHT") gets its "+"
/// back; any other value as it is.
std::u16string RestoreRhesusPlus(std::u16string group);

/// The page text with every "*" that follows "RH" (blanks between allowed,
/// case ignored) made a "+": the engine's reading of the Rh plus sign, which
/// the line cleaner would otherwise blank.
std::u16string& RestorePlusAfterRhesus(std::u16string& text);

/// Standing rule: a blood group with the known misreadings corrected
/// (letters A to Z compared without regard to case); any other value as it
/// is.
std::u16string CorrectBloodGroup(const std::u16string& group);
