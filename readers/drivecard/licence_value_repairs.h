#pragma once
// Small value repairs of the licence extractors.
#include <span>
#include <string>
#include <string_view>

// One row of a correction table: a value as the engine reads it, and the
// value the card prints.
struct Correction {
  std::u16string_view read;
  std::u16string_view meant;
};

// The `meant` of the first row of `table` whose `read` equals `value` with
// the letters "A" to "Z" compared without regard to case; otherwise
// `value` as it is.
std::u16string Corrected(const std::u16string& value, std::span<const Correction> table);

// Removes every blank (U+0020), keeping all other characters in order.
std::u16string RemoveSpaces(std::u16string_view value);

// Trims trailing blanks; then, when the value has at least two characters
// and the second-to-last is a blank, drops the last two: a word followed by
// one stray character (OCR noise from a frame or a stamp) loses it.
std::u16string& DropTrailingLetter(std::u16string& value);

// True when both values are equal with the letters "A" to "Z" compared
// without regard to case (other characters, Turkish letters among them,
// exactly).
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

// The value without the marks OCR makes of specks and label remains beside
// it: at both ends, words of no letter or digit ("-", ".", "|") are dropped
// and stops, commas, dashes and quotes trimmed, a final stop only when
// `finalStop` is false (an abbreviation such as "MAH." keeps it); a long
// dash inside the value becomes "-". Words are joined by one blank.
// Marks between words ("İZMİR / BUCA") stay.
std::u16string WithoutStrayMarks(std::u16string_view value, bool finalStop = true);

// The place of issue ("PROVINCE/DISTRICT", "PROVINCE-DISTRICT") with the
// mark between its places restored where OCR lost or misread it: a doubled
// dash, or a stop or low line for the dash, becomes "-"; a slash read as a
// letter or digit ("KIRŞEHİRJMUCUR"), or lost, becomes "/". Only a value
// that splits into two listed places changes.
std::u16string RejoinedPlaceOfIssue(std::u16string_view place);

// The place of issue as the card prints it when its two places stand apart
// by a blank ("RİZE PAZAR"), which the standing rule's blank removal took
// out: only when a line of `pageText` ends with those two words (scraps may
// stand before them). Any other value goes through RejoinedPlaceOfIssue.
std::u16string PlaceOfIssueAsPrinted(std::u16string_view place, std::u16string_view pageText);
