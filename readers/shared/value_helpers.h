#pragma once
// Value helpers of both card readers: the date normaliser, the number test
// and the two character filters that undo OCR's letter-digit confusions.
#include <cstddef>
#include <string>
#include <string_view>

// Builds "day.month.year" from the characters around the last two full stops
// among the first `count` characters of `source` (at most the whole text):
// the day is the two characters before the earlier full stop, the month the
// two before the later one, the year the four after it (blanks there read
// as "0"). Among the first ten characters of the date, letters become
// digits: A 4, B 8, Q 0, T 7, G 0, any other letter 0. Returns the position
// where the day starts, with the date in `out`; or -1 with `out` empty when
// there are fewer than two full stops or fewer than four characters after
// the last one. A day cut short by the start of the text keeps what is
// there (an earlier full stop at position 0 gives no date).
int NormalizeDate(std::u16string_view source, std::size_t count, std::u16string& out);

// True when the value has at least one digit and at most one other character.
bool IsMostlyDigits(std::u16string_view value);

// The letters of the value in order, with every "7" read as "Z" and every
// "0" as "O"; everything else is dropped.
std::u16string KeepLetters(std::u16string_view value);

// The digits of the value in order, with every "Z" read as "7" and every
// "O" as "0"; everything else is dropped.
std::u16string KeepDigits(std::u16string_view value);

// Puts `value` into `field` when the field is empty: a pass that fills
// fields never overrides what was read before it.
void FillIfEmpty(std::u16string& field, std::u16string value);

// True when `line` holds a date: one or two digits, a full stop, one or two
// digits, a full stop and four digits.
bool HoldsDate(std::u16string_view line);

// Where the first such date starts in `line`, or npos.
std::size_t FindDate(std::u16string_view line);

// Worn print makes the engine read a date's full stops as commas, colons or
// blanks, and a 0 as a round 6, 8 or 9 ("99.11,2008", "25.91,1998",
// "01.09 1990", "26.19.1955", "22.12.2090"). Every run of two digits, a
// mark, two digits, a mark and four digits that is a real date once so read
// (day 01 to 31, month 01 to 12, year 1900 to 2099; a round digit that
// leaves no real day or month is a 0, and so is a year's round third digit
// that would put the date after this year) is rewritten in place as
// "dd.mm.yyyy". A mark may be doubled or have a blank beside it
// ("24.08. 1976", "20..05.1959"), and one may be lost when the other is
// none of these blanks ("13.012007"); one mark at least must be no lone
// blank, so that register numbers side by side stay numbers, unless the
// dash that joins a date to its place stands before it ("- 20 07 1990").
std::u16string& MendDateMarks(std::u16string& text);

// A round or upright letter read for a date's digit ("Ö5.11.1949",
// "1O.03.I972"): in a word of two full stops, six digits or more and
// nothing else but O, Ö, o, D and Q (for 0) or I, l and | (for 1), the
// letters become those digits when the word then reads "dd.mm.yyyy" with
// day 01 to 31, month 01 to 12 and a year from 1900 on. Other words stay.
std::u16string& MendLookAlikeDigitsInDates(std::u16string& text);

// The engine sets a date's year on a line of its own now and then: a line
// that ends in "dd.mm." gets the four digits of the next line, when they
// are all that line holds, and that line goes. Returns `text`.
std::u16string& RejoinSplitYears(std::u16string& text);
