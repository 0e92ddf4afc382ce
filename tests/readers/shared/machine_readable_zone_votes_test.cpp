// Lines of a zone settled by several readings.
#include "readers/shared/machine_readable_zone_votes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A zone whose every check holds, and readings of it with one look-alike.
const std::u16string kLine1 = u"I<TURH88C58382577917258398<<<<";
const std::u16string kLine1WithS = u"I<TURH8SC58382577917258398<<<<";  // S weighs as 8: its checks hold
const std::u16string kLine1WithB = u"I<TURHB8C58382577917258398<<<<";  // B for 8: its check fails
const std::u16string kLine1WithK = u"I<TURH88C58382577917258398<K<<";  // a faint filler's arms read as K
const std::u16string kLine2 = u"9209194F3504196TUR<<<<<<<<<<<8";
const std::u16string kLine3 = u"GUNES<<BIRGUL<SEYMA<<<<<<<<<<<";
const std::u16string kLine3WithE = u"GUNES<<BERGUL<SEYMA<<<<<<<<<<<";

ZoneLines Reading(const std::u16string& one, const std::u16string& three) { return {one, kLine2, three}; }

TEST(ZoneLineVotesTest, LineSettledByTheMostReadingsAndNeverAgainstOneTheChecksCannotTell) {
  struct Case {
    const char* what;
    std::vector<ZoneLines> readings;
    bool line1Settled, line3Settled;
  };
  const Case cases[] = {
      {"one reading settles nothing", {Reading(kLine1, kLine3)}, false, false},
      {"two alike settle", {Reading(kLine1, kLine3), Reading(kLine1, kLine3)}, true, true},
      {"a reading whose checks fail votes for nothing",
       {Reading(kLine1, kLine3), Reading(kLine1WithB, kLine3), Reading(kLine1, kLine3)},
       true,
       true},
      {"names: two against one settle, two against two do not",
       {Reading(kLine1, kLine3), Reading(kLine1, kLine3WithE), Reading(kLine1, kLine3), Reading(kLine1, kLine3WithE)},
       true,
       false},
      {"S against 8 in the document number: no check tells them apart",
       {Reading(kLine1WithS, kLine3), Reading(kLine1WithS, kLine3), Reading(kLine1, kLine3)},
       false,
       true},
      {"K against a filler: no check tells them apart either",
       {Reading(kLine1WithK, kLine3), Reading(kLine1WithK, kLine3), Reading(kLine1, kLine3)},
       false,
       true},
      {"a line not thirty long never settles", {Reading(kLine1 + u"<", kLine3), Reading(kLine1 + u"<", kLine3)}, false,
       true},
  };
  for (const Case& c : cases) {
    ZoneLineVotes votes;
    for (const ZoneLines& reading : c.readings) votes.Add(reading);
    const ZoneLines settled = votes.SettledLines();
    EXPECT_EQ(!settled[0].empty(), c.line1Settled) << c.what;
    EXPECT_EQ(!settled[2].empty(), c.line3Settled) << c.what;
    if (c.line1Settled) {
      EXPECT_EQ(settled[0], kLine1) << c.what;
    }
    if (c.line3Settled) {
      EXPECT_EQ(settled[2], kLine3) << c.what;
    }
    EXPECT_EQ(votes.AllSettled(), c.line1Settled && c.line3Settled && c.readings.size() > 1) << c.what;
  }
}

// Readings of an image whose faded print was brought up share its
// distortions: alone, two of them settle nothing.
TEST(ZoneLineVotesTest, ReadingsOfABroughtUpImageSettleByThreeOrWithOneAsScanned) {
  const ZoneLines reading = Reading(kLine1, kLine3);
  struct Case {
    const char* what;
    std::vector<bool> broughtUp;
    bool settled;
  };
  const Case cases[] = {
      {"two brought up", {true, true}, false},
      {"three brought up", {true, true, true}, true},
      {"one as scanned, one brought up", {false, true}, true},
  };
  for (const Case& c : cases) {
    ZoneLineVotes votes;
    for (const bool broughtUp : c.broughtUp) votes.Add(reading, broughtUp);
    EXPECT_EQ(votes.AllSettled(), c.settled) << c.what;
  }
}

}  // namespace
