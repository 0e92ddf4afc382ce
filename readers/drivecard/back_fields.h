#pragma once
// The eleven values of a licence back (the holder's civil-registry data),
// found by their place around the registry line in the prepared page text:
// the assembly of the list from the layout (back_layout.h), the registry
// numbers (registry_numbers.h), the blood line (blood_group.h) and the
// value repairs. Comments marked "Standing rule" keep the reader's
// long-standing rules as they are; the rest are later additions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"

// Fills `fieldList` with exactly kBackFieldCount values from the first `n`
// characters of the prepared back text, cut into cleaned lines of at least
// one letter or digit. The anchor k is the first line that carries three
// short numbers (volume, page, register; a word that is no number can stand
// for the third); province-district and neighbourhood are lines k-2 and
// k-1. Place and date of birth are on the first line below the anchor that
// holds a date, the parents' names on the line above it (none when that is
// the anchor) and blood group and issuer on the line below it; without a
// date, those are lines k+2, k+1 and k+3. A number of 9 to 29 characters on
// any line up to the anchor is the national identity number (the last one
// seen); without one there, the last such number below the anchor.
// Without a line of three numbers, the first line with a short number
// between the identity number and the first date is the anchor; without
// one either, province-district and neighbourhood are the two lines after
// the identity number, the names the line before the date when one is left
// between them, and the three register numbers stay empty. Returns 1 when
// an anchor or the identity number and a date below it were found,
// otherwise 0.
int32_t ExtractLicenceBackFields(std::u16string_view text, std::size_t n, FieldList& fieldList);

// Standing rule: up to the first "-" or "/" (the place): "4" A, "2" Z,
// "0" D, "1" U+0130 and "." a blank. After it (the date), "D" 0, "B" 8 and
// "Z" 2. The separator stays.
std::u16string RepairPlaceDate(std::u16string value);

// Standing rule: the words of `value` with more than `minLetters` letters,
// each followed by one blank, in order.
std::u16string KeepLetterWords(std::u16string_view value, int minLetters);

// The province-district value in the form the standing rule gives it
// ("MUĞLA FETHİYE "), whichever pass found it: trimmed, words of at least
// two letters, each followed by one blank.
std::u16string ProvinceDistrictForm(std::u16string_view value);

// The place and date of birth in the form the standing rules give it
// ("DENİZLİ-10.04.1967"), whichever pass found it: a long dash counts as
// the blank the line cleaning makes of it, "-" goes before a date that has
// no separator before it, the place's look-alike repairs, blanks removed,
// marks after the year dropped.
std::u16string BirthPlaceDateForm(std::u16string_view value);
