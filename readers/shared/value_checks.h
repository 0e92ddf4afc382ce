#pragma once
// Checks of single card values by what they are: dates, numbers and the
// closed sets. Each check hands back the value as printed, or nothing; a
// value that fails is never filled in with a guess.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// True when day, month and year make a day of the calendar, with the
/// year 1900 to 2099 (the cards' dates of birth and issue lie there).
bool IsCalendarDate(int day, int month, int year);

/// The date that a read value shows, as "DD.MM.YYYY", or empty. The value
/// must hold eight digits (two of day, two of month, four of year) and
/// nothing else but blanks between any of them, as letter-spaced print
/// leaves, date marks (. , : ; - / ' ` ·) after the day or the month, and
/// at most two letters that look like digits ("1O.12.1976", where
/// DigitLookingLike decides). At least one mark must stand there, so that
/// numbers side by side ("10 12 1976") are no date. Blanks and marks at
/// either end go. Fewer or more digits give nothing: a lost digit is never
/// guessed ("0 .2 .0197"). The digits must make a calendar date.
std::u16string CheckedDate(std::u16string_view read);

/// Where a date that CheckedDate accepts stands in a line of text: the
/// first such run that starts and ends at a word's edge (no letter or digit
/// just before or after it), the earliest start first, then the shortest.
struct FoundDate {
  std::size_t start;
  std::size_t length;
  std::u16string date;  // "DD.MM.YYYY"
};
std::optional<FoundDate> FindCheckedDate(std::u16string_view line);

/// The number a read value shows, or empty: only the digits 0 to 9,
/// `fewestDigits` to `mostDigits` of them. Blanks at either end go; blanks
/// inside are allowed only between single digits ("8 6 3", letter-spaced
/// print), since two numbers side by side are not one ("863 4"). A letter
/// read for a digit ("NO863", "1O5") fails: mending such reads is a repair
/// of its own.
std::u16string CheckedNumber(std::u16string_view read, std::size_t fewestDigits, std::size_t mostDigits);

/// The fields whose values come from a closed set.
enum class ClosedSet { kMaritalStatus, kReligion, kIssueReason, kBloodGroup, kLicenceClass };

/// The members of a closed set, as the cards print them. The marital
/// status, religion and reason-of-issue sets are the word lists of the
/// spelling lexicon (spelling_lexicon.h); a reason of issue may take more
/// than one of its words. Blood groups carry the digit 0, as Turkish
/// documents print it ("0RH+"). Licence classes are those of the licences
/// issued before 2016 and since, and the class read from its own area of
/// the front is one letter, so the single letters are members too.
std::vector<std::u16string_view> ClosedSetMembers(ClosedSet set);

/// True when `value` is a member of the set; for the reason of issue, when
/// it is one or more of its words, separated by blanks.
bool IsClosedSetValue(ClosedSet set, std::u16string_view value);

/// A blood group read with the letter O where the card prints the digit 0
/// ("ORH+", "oRH-") gets its digit back; a group read right stays. Empty
/// when the value is no blood group either way.
std::u16string BloodGroupAsPrinted(std::u16string_view read);
