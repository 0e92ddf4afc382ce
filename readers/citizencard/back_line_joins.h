#pragma once
// Lines of an identity-card back that the engine broke apart where the
// positional extractor counts them as one: the three register numbers
// (volume, family row, row), the place of issue with its reason, and the
// registration number with the date of issue. When
// labels stand between values, each value comes out on a line of its own.
#include <string>

/// Joins three lines in a row that each hold one number alone (the register
/// numbers) into one line, the numbers separated by single blanks.
std::u16string& JoinRegisterNumberLines(std::u16string& text);

/// Joins a line that holds one number alone to the line after it when that
/// line starts with a date: the registration number, read before its date
/// of issue.
std::u16string& JoinRegistrationToDateLine(std::u16string& text);

/// Joins a line that holds only a reason of issue (a member of that closed
/// set) to the line before it when that line holds letters and no digit:
/// the place of issue, read before its reason.
std::u16string& JoinIssueReasonLine(std::u16string& text);
