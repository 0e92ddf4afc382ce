#pragma once
// Lines of a card back that the engine broke apart where the positional
// extractors count them as one: the three register numbers (an identity
// card's volume, family row and row; a licence's volume, page and
// register), and on an identity card the place of issue with its reason and
// the registration number with the date of issue. When labels stand between
// values, each value comes out on a line of its own.
#include <string>

/// Joins three lines in a row that each hold one number alone (the register
/// numbers) into one line, the numbers separated by single blanks; four or
/// more such lines in a row are left as they are.
std::u16string& JoinRegisterNumberLines(std::u16string& text);

/// Joins a line of one word of letters, or a listed place, to the next line
/// when that holds
/// a checked date with no letter or digit before it ("KARŞIYAKA" and
/// "- 25.08.1992"): a licence back's place and date of birth, which its
/// extractor reads from one line. The first such pair only.
std::u16string& JoinBirthPlaceToDateLine(std::u16string& text);

/// Joins the two lines of letters alone that stand between the register
/// numbers' line (three numbers) and a line with a place and a date: a
/// licence back's father's and mother's names, which its extractor reads
/// from one line.
std::u16string& JoinParentNameLines(std::u16string& text);

/// Joins a line that holds one number alone to the line before it when that
/// line is a blood group alone (a word holding "RH"): a licence back's
/// issuer code, which its extractor reads after the blood group.
std::u16string& JoinIssuerToBloodGroupLine(std::u16string& text);

/// Joins a line that holds one number alone to the line after it when that
/// line starts with a date: the registration number, read before its date
/// of issue.
std::u16string& JoinRegistrationToDateLine(std::u16string& text);

/// Joins a line that holds only a reason of issue (a member of that closed
/// set) to the line before it when that line holds letters and no digit:
/// the place of issue, read before its reason.
std::u16string& JoinIssueReasonLine(std::u16string& text);
