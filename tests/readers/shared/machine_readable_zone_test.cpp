// The chip identity card's zone: TD1 fields, check digits, look-alikes
// mended only where a field's kind or a check digit decides, and lines the
// engine cut or padded. The zones were built by hand from the ICAO 9303
// rules.
#include "readers/shared/machine_readable_zone.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Document number A12B34567 (check 5), identity number 12345678950, born
// 15.01.1990 (check 8), female, valid until 20.06.2031 (check 2), composite 4.
const std::u16string kLine1 = u"I<TURA12B34567512345678950<<<<";
const std::u16string kLine2 = u"9001158F3106202TUR<<<<<<<<<<<4";
const std::u16string kLine3 = u"YILMAZ<<AYSE<NUR<<<<<<<<<<<<<<";

std::u16string Zone(const std::u16string& line1, const std::u16string& line2, const std::u16string& line3) {
  return line1 + u"\n" + line2 + u"\n" + line3 + u"\n";
}

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(MachineReadableZoneTest, CheckDigitsByTheWeights731) {
  struct Case {
    std::u16string characters;
    char16_t digit;
  } cases[] = {
      // The specimen of ICAO 9303 part 5.
      {u"D23145890", u'7'},
      {u"740812", u'2'},
      {u"120415", u'9'},
      {u"D23145890"
       u"7<<<<<<<<<<<<<<<"
       u"7408122"
       u"1204159"
       u"<<<<<<<<<<<",
       u'6'},
      {u"<<<<", u'0'},
      {u"Z", u'5'},  // 35 x 7
      {u"", u'0'},
      {u"A1?", 0},  // no zone character
  };
  for (const Case& c : cases) EXPECT_EQ(ZoneCheckDigit(c.characters), c.digit) << Narrow(c.characters);
}

TEST(MachineReadableZoneTest, ValidZoneGivesEveryField) {
  const MachineReadableZone zone = ReadMachineReadableZone(Zone(kLine1, kLine2, kLine3));
  EXPECT_TRUE(zone.valid) << zone.problem;
  EXPECT_EQ(zone.documentCode, u"I");
  EXPECT_EQ(zone.issuingState, u"TUR");
  EXPECT_EQ(zone.documentNumber, u"A12B34567");
  EXPECT_EQ(zone.identityNumber, u"12345678950");
  EXPECT_EQ(zone.birthDate, u"900115");
  EXPECT_EQ(zone.sex, u"F");
  EXPECT_EQ(zone.expiryDate, u"310620");
  EXPECT_EQ(zone.nationality, u"TUR");
  EXPECT_EQ(zone.surname, u"YILMAZ");
  EXPECT_EQ(zone.givenNames, u"AYSE NUR");
  EXPECT_EQ(zone.mendedCharacters, 0);
  EXPECT_EQ(zone.problem, "");
}

TEST(MachineReadableZoneTest, LookAlikesMendedOnlyWhereKindOrCheckDigitDecides) {
  struct Case {
    const char* what;
    std::u16string line1, line2, line3;
    bool valid;
    int mended;
    std::string problem;
  } cases[] = {
      {"digits in letter fields, letters in digit fields", u"1<TURA12B3456751234567895O<<<<",
       u"9OO1158F31O62O2TUR<<<<<<<<<<<4", u"Y1LMAZ<<AY5E<NUR<<<<<<<<<<<<<<", true, 8, ""},
      {"6 read for G in a name", kLine1, kLine2, u"YILMAZ<<AYSE<NUR<6UL<<<<<<<<<<", true, 1, ""},
      {"Z for 2 in the document number: one swap fits", u"I<TURA1ZB34567512345678950<<<<", kLine2, kLine3, true, 1, ""},
      {"I for 1: swapping it or the B both fit", u"I<TURAI2B34567512345678950<<<<", kLine2, kLine3, false, 0,
       "failed checks: document number, composite"},
      {"8 for B: three swaps fit", u"I<TURA12834567512345678950<<<<", kLine2, kLine3, false, 0,
       "failed checks: document number, composite"},
      {"8 for 5 in the date of birth: no look-alike", kLine1, u"9001188F3106202TUR<<<<<<<<<<<4", kLine3, false, 0,
       "failed checks: date of birth, composite"},
      {"identity number with wrong check digits, composite right", u"I<TURA12B34567512345678951<<<<",
       u"9001158F3106202TUR<<<<<<<<<<<5", kLine3, false, 0, "failed checks: identity number"},
      {"sex outside M, F and the filler", kLine1, u"9001158X3106202TUR<<<<<<<<<<<4", kLine3, false, 0,
       "failed checks: field kinds"},
      {"a document code no TD1 card has", u"T<TURA12B34567512345678950<<<<", kLine2, kLine3, false, 0,
       "failed checks: field kinds"},
      {"a mark no zone has", kLine1, kLine2, u"YILMAZ<<AYSE<NUR<<<<<<<<<<<<«<", false, 0, "failed checks: field kinds"},
      {"a letter no digit looks like in a date", kLine1, u"9001158F31062X2TUR<<<<<<<<<<<4", kLine3, false, 0,
       "failed checks: field kinds, date of expiry, composite"},
  };
  for (const Case& c : cases) {
    const MachineReadableZone zone = ReadMachineReadableZone(Zone(c.line1, c.line2, c.line3));
    EXPECT_TRUE(zone.wellFormed) << c.what;
    EXPECT_EQ(zone.valid, c.valid) << c.what;
    EXPECT_EQ(zone.mendedCharacters, c.mended) << c.what;
    EXPECT_EQ(zone.problem, c.problem) << c.what;
    if (c.valid) {
      EXPECT_EQ(zone.lines[0], kLine1) << c.what;
      EXPECT_EQ(zone.lines[1], kLine2) << c.what;
    }
  }
}

TEST(MachineReadableZoneTest, LineLengthMishaps) {
  struct Case {
    const char* what;
    std::u16string text;
    bool wellFormed;
    std::string problem;
  } cases[] = {
      {"blanks the engine set", u"I<TUR A12B345675 12345678950<<<<\n9001158F 3106202TUR <<<<<<<<<<<4\n" + kLine3, true,
       ""},
      {"CR LF and empty lines", u"\r\n" + kLine1 + u"\r\n\r\n" + kLine2 + u"\r\n" + kLine3 + u"\r\n", true, ""},
      {"a filler lost at a line's end", Zone(kLine1.substr(0, 29), kLine2, kLine3.substr(0, 29)), true, ""},
      {"fillers added at a line's end", Zone(kLine1 + u"<", kLine2, kLine3 + u"<<"), true, ""},
      {"a digit lost", Zone(kLine1, u"9001158F310620TUR<<<<<<<<<<<4", kLine3), false,
       "line 2 has 29 characters, not 30"},
      {"a character added that is no filler", Zone(kLine1, kLine2 + u"4", kLine3), false,
       "line 2 has 31 characters, not 30"},
      {"two characters lost at a filler end", Zone(kLine1.substr(0, 28), kLine2, kLine3), false,
       "line 1 has 28 characters, not 30"},
      {"a line missing", kLine1 + u"\n" + kLine3, false, "expected 3 lines, found 2"},
      {"a line too many", Zone(kLine1, kLine2, kLine3) + u"NOISE", false, "expected 3 lines, found 4"},
      {"nothing", u"", false, "expected 3 lines, found 0"},
  };
  for (const Case& c : cases) {
    const MachineReadableZone zone = ReadMachineReadableZone(c.text);
    EXPECT_EQ(zone.wellFormed, c.wellFormed) << c.what;
    EXPECT_EQ(zone.valid, c.wellFormed) << c.what;
    EXPECT_EQ(zone.problem, c.problem) << c.what;
    if (c.wellFormed) {
      EXPECT_EQ(zone.lines[2], kLine3) << c.what;
    }
  }
}

}  // namespace
