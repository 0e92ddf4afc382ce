#pragma once
// The machine-readable zone of the chip identity card: three lines of 30
// characters in the TD1 layout of ICAO 9303, read from OCR text, every check
// digit verified. A zone whose checks fail is handed back with its failures
// marked and `valid` false; its values are then not to be taken as read.
//
// Layout (positions counted from 1):
//   line 1: 1-2 document code, 3-5 issuing state, 6-14 document number,
//           15 its check digit, 16-30 optional data (on Turkish cards the
//           identity number, then fillers)
//   line 2: 1-6 date of birth YYMMDD, 7 its check digit, 8 sex (M, F or
//           "<"), 9-14 date of expiry YYMMDD, 15 its check digit, 16-18
//           nationality, 19-29 optional data, 30 the composite check digit
//           (over line 1 positions 6-30 and line 2 positions 1-7, 9-15 and
//           19-29)
//   line 3: surname "<<" given names, names' words joined by "<", fillers
//           "<" to the end
// Check digits: every character's value (digits their own, A to Z 10 to 35,
// "<" 0) times the weights 7, 3, 1 repeating, summed, modulo 10.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

/// The check digit of `characters` ("0" to "9"), or 0 when a character is
/// none of "0"-"9", "A"-"Z" and "<".
char16_t ZoneCheckDigit(std::u16string_view characters);

/// True for S and 8, G and 6, or K and the filler "<", either way round:
/// look-alikes whose values are equal modulo 10, so that no check digit
/// tells one from the other (a faint filler's arms read as K).
bool AreCheckTwins(char16_t a, char16_t b);

/// The characters that cell `cell` (0 to 29) of line `line` (0 to 2) may
/// hold on the chip identity card, by its field: letters, digits, the
/// filler where the field may end in fillers, M, F or the filler for the
/// sex, A, C or I for the document code's first letter; the document number
/// and the second optional data any zone character.
const char* ZoneCellCharacters(std::size_t line, std::size_t cell);

/// The outcome of each check: true when it holds.
struct ZoneChecks {
  bool documentNumber = false;  // line 1 position 15
  bool birthDate = false;       // line 2 position 7
  bool expiryDate = false;      // line 2 position 15
  bool composite = false;       // line 2 position 30
  bool identityNumber = false;  // the optional data holds an identity number with right check digits
  bool fieldKinds = false;      // every field holds only what its kind allows: letters, digits, the sex
                                // M, F or "<", a document code beginning with A, C or I
};

/// A zone as read. The lines are the three lines after the mending below;
/// the fields are cut from them, with fillers at a field's end removed.
struct MachineReadableZone {
  bool wellFormed = false;  // three lines of 30 characters were found
  std::string problem;      // why not, or which checks failed; empty when valid
  std::array<std::u16string, 3> lines;

  std::u16string documentCode;    // "I" on identity cards ("I<" with its filler removed)
  std::u16string issuingState;    // "TUR"
  std::u16string documentNumber;  // nine letters and digits
  std::u16string identityNumber;  // the optional data of line 1 without fillers
  std::u16string birthDate;       // YYMMDD
  std::u16string sex;             // "M", "F" or empty
  std::u16string expiryDate;      // YYMMDD
  std::u16string nationality;     // "TUR"
  std::u16string surname;         // words joined by blanks
  std::u16string givenNames;      // words joined by blanks

  ZoneChecks checks;
  int mendedCharacters = 0;  // look-alikes put right by a field's kind or a check digit
  bool valid = false;        // well formed and every check holds
};

/// Reads a TD1 zone from OCR text. Lines end at LF (a CR before it goes);
/// blanks the engine set inside a line go, and lines left empty are
/// skipped; exactly three must remain. A line one character short that
/// ends in a filler gets one filler more, and fillers past the 30th
/// character go, since the engine loses or adds a filler at the end of a
/// run now and then; any other length leaves the zone not well formed.
///
/// Look-alikes (O and 0, I and 1, B and 8, S and 5, Z and 2, G and 6) are
/// mended only where it is certain which is right: by the field's kind (a
/// letter in a date or check digit becomes its digit, a digit in a name,
/// code or the sex becomes its letter; the identity number is digits), or,
/// in the document number that mixes both, by the one swap of a look-alike
/// that makes its check digit hold when none other does. G and 6 weigh the
/// same modulo 10, so no check digit tells them apart: they are mended by
/// kind only.
MachineReadableZone ReadMachineReadableZone(std::u16string_view text);
