#pragma once
// The card-format licence's front read by its printed field numbers. Every
// card of this format prints its values after their numbers ("1." surname,
// "2." given name, "3." date and place of birth, "4a." date of issue,
// "4b." date of expiry, "4c." issuing authority, "4d." identity number,
// "5." licence number, "9." categories), one or two fields to a line. The
// numbers are the labels: a value runs from its number to the next number
// on the line or to the line's end.
#include <map>
#include <string>
#include <string_view>

#include "readers/shared/field_list.h"

/// The field number a read word shows, its mark after it dropped ("4a.",
/// "4A,", "5"), with the engine's look-alikes for a number's digit (l, I, |
/// for 1; S for 5; g for 9) mended only where a mark follows; empty when
/// the word is no field number. Only the numbers this side prints count,
/// and "4" for a "4." whose letter the engine lost.
std::u16string FieldNumberOf(std::u16string_view word);

/// The values found after field numbers.
struct NumberedValues {
  std::map<std::u16string, std::u16string> byNumber;  // the first non-empty value of each number
  FieldList letterLost;                                // after a "4." whose letter was lost, in order
};

/// Per field number, the words that follow it up to the next number on its
/// line, joined by single blanks; a number glued to its value ("1.YILMAZ")
/// counts, a lone digit without its mark only at a line's start.
NumberedValues ValuesAfterFieldNumbers(std::u16string_view text);

/// The front's field list (CardLicenceFrontField order) from the page text:
/// each value taken from its number's words by its kind (the date and the
/// place of field 3 apart, dates and numbers as printed, categories by the
/// closed set), empty where nothing of its kind follows the number; a value
/// after a "4." whose letter was lost goes where its kind says (a date to
/// 4a, then 4b; an identity number to 4d; a place to 4c). An
/// identity number whose number was lost is taken from the first word of
/// the page that its check digits accept; other fields whose numbers were
/// lost (printed in a colour the preparation removes) are taken by the
/// format's fixed order of lines, when the text shows that order whole: the
/// line of field 3 (the earliest date beside a place) and two dated lines
/// after it.
FieldList FrontFieldsFromText(std::u16string_view text);
