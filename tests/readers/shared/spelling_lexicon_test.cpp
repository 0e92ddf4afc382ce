// The spelling check of card values against the built-in word lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "readers/shared/char_classes.h"
#include "readers/shared/spelling_lexicon.h"

namespace {

struct SpellingCase {
  const char* name;
  Lexicon lexicon;
  std::u16string word;
  std::u16string expected;
};
void PrintTo(const SpellingCase& c, std::ostream* out) { *out << c.name; }

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class SpelledWordTest : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(SpelledWordTest, GivesTheLexiconWordOrTheWordUnchanged) {
  const SpellingCase& c = GetParam();
  EXPECT_EQ(SpelledWord(c.word, c.lexicon), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RestoresTurkishLetters, SpelledWordTest,
    ::testing::Values(SpellingCase{"GivenNameUmlaut", Lexicon::kPersonNames, u"GULAY", u"GÜLAY"},
                      SpellingCase{"GivenNameCedillaAndBreve", Lexicon::kPersonNames, u"CIGDEM", u"ÇİĞDEM"},
                      SpellingCase{"SurnameCedilla", Lexicon::kPersonNames, u"SAHİN", u"ŞAHİN"},
                      SpellingCase{"SurnameDotlessIReadDotted", Lexicon::kPersonNames, u"ÇIFTÇİ", u"ÇİFTÇİ"},
                      SpellingCase{"SurnameAllMarksLost", Lexicon::kPersonNames, u"USTUNDAG", u"ÜSTÜNDAĞ"},
                      SpellingCase{"NeighbourhoodDottedCapitalI", Lexicon::kPlaceNames, u"ISTİKLAL", u"İSTİKLAL"},
                      SpellingCase{"Province", Lexicon::kPlaceNames, u"KUTAHYA", u"KÜTAHYA"},
                      SpellingCase{"ProvinceDottedIReadForDotless", Lexicon::kPlaceNames, u"İGDİR", u"IĞDIR"},
                      SpellingCase{"SmallLetterReadForCapital", Lexicon::kPlaceNames, u"GöRELE", u"GÖRELE"},
                      SpellingCase{"MaritalStatus", Lexicon::kMaritalStatus, u"BOSANMIS", u"BOŞANMIŞ"},
                      SpellingCase{"MaritalStatusOlderCircumflex", Lexicon::kMaritalStatus, u"BEKÂR", u"BEKAR"},
                      SpellingCase{"Religion", Lexicon::kReligion, u"ISLAM", u"İSLAM"},
                      SpellingCase{"IssueReason", Lexicon::kIssueReason, u"DEGISIKLIK", u"DEĞİŞİKLİK"}),
    CaseName<SpellingCase>);

INSTANTIATE_TEST_SUITE_P(
    CorrectsEditsInClosedSets, SpelledWordTest,
    ::testing::Values(SpellingCase{"PlaceSubstitution", Lexicon::kPlaceNames, u"GİSESUN", u"GİRESUN"},
                      SpellingCase{"PlaceSubstitutionOfALatinLetter", Lexicon::kPlaceNames, u"ÇANAKXALE", u"ÇANAKKALE"},
                      SpellingCase{"PlaceInsertion", Lexicon::kPlaceNames, u"TİREBOLUU", u"TİREBOLU"},
                      SpellingCase{"PlaceDeletion", Lexicon::kPlaceNames, u"SANDKLI", u"SANDIKLI"},
                      SpellingCase{"PlaceEditAndLostMark", Lexicon::kPlaceNames, u"GORELF", u"GÖRELE"},
                      SpellingCase{"MaritalStatusFiveLetters", Lexicon::kMaritalStatus, u"BEKAP", u"BEKAR"},
                      SpellingCase{"MaritalStatusTwoEdits", Lexicon::kMaritalStatus, u"BOSAMNIS", u"BOŞANMIŞ"},
                      SpellingCase{"ReligionTwoEdits", Lexicon::kReligion, u"QRTODOKZ", u"ORTODOKS"},
                      SpellingCase{"IssueReasonLostLetter", Lexicon::kIssueReason, u"COĞALMA", u"ÇOĞALTMA"},
                      SpellingCase{"IssueReasonStrayLetter", Lexicon::kIssueReason, u"OEVLENME", u"EVLENME"},
                      SpellingCase{"IssueReasonTwoEdits", Lexicon::kIssueReason, u"TAHRIPAF", u"TAHRİBAT"}),
    CaseName<SpellingCase>);

// Label print or specks joined to the front of a word.
INSTANTIATE_TEST_SUITE_P(
    DropsStrayLettersInFront, SpelledWordTest,
    ::testing::Values(SpellingCase{"TwoBeforeAName", Lexicon::kPersonNames, u"BHOSMAN", u"OSMAN"},
                      SpellingCase{"OneBeforeANameWithLostMarks", Lexicon::kPersonNames, u"SHUSEYIN", u"HÜSEYİN"},
                      SpellingCase{"OneBeforeAPlace", Lexicon::kPlaceNames, u"OÇİFTELER", u"ÇİFTELER"},
                      SpellingCase{"TailTooShortToTell", Lexicon::kPersonNames, u"XXALİ", u"XXALİ"},
                      SpellingCase{"ThreeStrayLetters", Lexicon::kPersonNames, u"XYZOSMAN", u"XYZOSMAN"},
                      SpellingCase{"ThreeBeforeAnIssueReason", Lexicon::kIssueReason, u"OOOÇOĞALTMA", u"ÇOĞALTMA"},
                      SpellingCase{"ThreeBeforeAReligion", Lexicon::kReligion, u"OOOİSLAM", u"İSLAM"}),
    CaseName<SpellingCase>);

// Names are an open set: one letter off a listed name may be another name.
INSTANTIATE_TEST_SUITE_P(NoEditsInPersonNames, SpelledWordTest,
                         ::testing::Values(SpellingCase{"Substitution", Lexicon::kPersonNames, u"MEHNET", u"MEHNET"},
                                           SpellingCase{"Insertion", Lexicon::kPersonNames, u"ZEYNNEP", u"ZEYNNEP"},
                                           SpellingCase{"SubstitutionAndLostMark", Lexicon::kPersonNames, u"OZTURX",
                                                        u"OZTURX"}),
                         CaseName<SpellingCase>);

INSTANTIATE_TEST_SUITE_P(
    LeavesAlone, SpelledWordTest,
    ::testing::Values(
        SpellingCase{"NameInTheLexicon", Lexicon::kPersonNames, u"ŞAHİN", u"ŞAHİN"},
        SpellingCase{"PlaceInTheLexiconOneEditFromAnother", Lexicon::kPlaceNames, u"HAVZA", u"HAVZA"},
        SpellingCase{"IssueReasonInTheLexiconOneEditFromAnother", Lexicon::kIssueReason, u"KAYIT", u"KAYIT"},
        SpellingCase{"EmptyWord", Lexicon::kPlaceNames, u"", u""},
        SpellingCase{"TwoLetters", Lexicon::kPersonNames, u"GU", u"GU"},
        SpellingCase{"FourLettersOneEditFromAPlace", Lexicon::kPlaceNames, u"KARC", u"KARC"},
        SpellingCase{"FiveLettersTwoEditsFromAMaritalStatus", Lexicon::kMaritalStatus, u"BEKPP", u"BEKPP"},
        SpellingCase{"WithADigit", Lexicon::kPlaceNames, u"G1RESUN", u"G1RESUN"},
        SpellingCase{"WithADot", Lexicon::kPlaceNames, u"K.MARAS", u"K.MARAS"},
        SpellingCase{"WithADash", Lexicon::kPlaceNames, u"ÇANAK-KALE", u"ÇANAK-KALE"},
        SpellingCase{"FoldSharedByTwoNames", Lexicon::kPersonNames, u"GULSEN", u"GULSEN"},
        SpellingCase{"FoldSharedByTwoSpellings", Lexicon::kPersonNames, u"ABDULKADIR", u"ABDULKADIR"},
        SpellingCase{"OneEditFromTwoPlaces", Lexicon::kPlaceNames, u"HAVCA", u"HAVCA"},
        SpellingCase{"OneEditFromTwoIssueReasons", Lexicon::kIssueReason, u"KAYIF", u"KAYIF"},
        SpellingCase{"TwoEditsFromAPlace", Lexicon::kPlaceNames, u"GİSESUM", u"GİSESUM"},
        SpellingCase{"WordOfAnotherLexicon", Lexicon::kReligion, u"GIRESUN", u"GIRESUN"}),
    CaseName<SpellingCase>);

struct ValueCase {
  const char* name;
  Lexicon lexicon;
  std::u16string value;
  std::u16string expected;
};
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class SpelledValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SpelledValueTest, SpellsEveryWordAndKeepsTheBlanks) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(SpelledValue(c.value, c.lexicon), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpelledValueTest,
    ::testing::Values(
        ValueCase{"RunOfBlanksBetweenWords", Lexicon::kPlaceNames, u"GİSESUN  GORELE", u"GİRESUN  GÖRELE"},
        ValueCase{"BlanksAtBothEnds", Lexicon::kPersonNames, u" AYSE SAHIN ", u" AYŞE ŞAHİN "},
        ValueCase{"WordsLeftAloneStayAsTheyWere", Lexicon::kPlaceNames, u"K.MARAS ELBISTAN", u"K.MARAS ELBİSTAN"},
        ValueCase{"PlaceBeforeHyphenAndDate", Lexicon::kPlaceNames, u"MUS-28.07.1954", u"MUŞ-28.07.1954"},
        ValueCase{"ProvinceHyphenDistrict", Lexicon::kPlaceNames, u"KUTAHYA - SIMAV", u"KÜTAHYA - SİMAV"},
        ValueCase{"ProvinceSlashDistrict", Lexicon::kPlaceNames, u"KÜT/TAVSANLI", u"KÜT/TAVŞANLI"},
        ValueCase{"OnlyBlanks", Lexicon::kPlaceNames, u"   ", u"   "},
        ValueCase{"Empty", Lexicon::kReligion, u"", u""}),
    CaseName<ValueCase>);

TEST(WithoutScrapWordsTest, DropsLoneLettersAndALabelScrapBeforeNames) {
  struct Case {
    Lexicon lexicon;
    std::u16string value, expected;
  };
  const Case cases[] = {
      {Lexicon::kPlaceNames, u"GÖRELE  O", u"GÖRELE"},  // a wide blank read as "O"
      {Lexicon::kPlaceNames, u"O ÇORUM ALACA", u"ÇORUM ALACA"},
      {Lexicon::kPlaceNames, u"- ATATÜRK .", u"ATATÜRK"},  // specks read as marks
      {Lexicon::kPlaceNames, u"ATATÜRK MAH.", u"ATATÜRK MAH."},
      {Lexicon::kPersonNames, u"SYS ÜNAL", u"ÜNAL"},          // left of the label
      {Lexicon::kPersonNames, u"SYS UNAL", u"UNAL"},          // the name spelled later
      {Lexicon::kPersonNames, u"AHMET CAN", u"AHMET CAN"},    // short, but a name
      {Lexicon::kPersonNames, u"UNAL! .KAYA", u"UNAL KAYA"},  // specks at a name's ends
      {Lexicon::kPlaceNames, u"KIZILAY MAH.", u"KIZILAY MAH."},
      {Lexicon::kPlaceNames, u"YENİŞEHİR.", u"YENİŞEHİR"},  // no stop after a full name
      {Lexicon::kPlaceNames, u"YENISEHIR. MAH.", u"YENISEHIR MAH."},
      {Lexicon::kPersonNames, u"XYZ QWERTY", u"XYZ QWERTY"},  // nothing listed to stand beside
      {Lexicon::kPlaceNames, u"SYS ÇORUM", u"SYS ÇORUM"},     // label scraps only before names
      {Lexicon::kPersonNames, u"O", u"O"},                    // the last word always stays
      {Lexicon::kPersonNames, u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutScrapWords(c.value, c.lexicon), c.expected);
}

TEST(SplitJoinedPlacesTest, SplitsTwoPlacesRunTogetherOnly) {
  EXPECT_FALSE(SplitJoinedPlaces(u"ÇANAKKALE"));  // one place, though KALE may be another
  EXPECT_FALSE(SplitJoinedPlaces(u"QWERTYUIOP"));
  EXPECT_FALSE(SplitJoinedPlaces(u"ÇORUM ALACA"));
  EXPECT_FALSE(SplitJoinedPlaces(u"AĞRIJDİYADİN"));  // "J" is no joiner unless named
  auto shown = [](const std::optional<JoinedPlaces>& places) {
    return places ? places->first + u"|" + places->joiner + u"|" + places->second : u"none";
  };
  EXPECT_EQ(shown(SplitJoinedPlaces(u"ÇORUMALACA")), u"ÇORUM||ALACA");
  EXPECT_EQ(shown(SplitJoinedPlaces(u"ESKISEHIRÇİFTELER")), u"ESKİŞEHİR||ÇİFTELER");
  EXPECT_EQ(shown(SplitJoinedPlaces(u"AĞRIJDİYADİN", u"J")), u"AĞRI|J|DİYADİN");
}

TEST(SpellFieldsTest, SpellsNamesAndPlacesByTheirKindAndLeavesOtherValues) {
  // Licence front: name, surname, place of issue, number; the list ends
  // before the schema does.
  FieldList fields = {u"SAHIN", u"SAHIN", u"KUTAHYA", u"SAHIN"};
  SpellFields(fields, SchemaOf(CardSide::kLicenceFront));
  EXPECT_EQ(fields, (FieldList{u"ŞAHİN", u"ŞAHİN", u"KÜTAHYA", u"SAHIN"}));
}

TEST(LexiconEntriesTest, EveryEntryIsOneWordInCapitalsAndListedOnce) {
  for (Lexicon lexicon : {Lexicon::kPersonNames, Lexicon::kPlaceNames, Lexicon::kMaritalStatus, Lexicon::kReligion,
                          Lexicon::kIssueReason}) {
    SCOPED_TRACE(static_cast<int>(lexicon));
    const std::vector<std::u16string_view> entries = LexiconEntries(lexicon);
    EXPECT_FALSE(entries.empty());
    std::set<std::u16string_view> seen;
    for (std::u16string_view entry : entries) {
      const std::string shown = ::testing::PrintToString(std::u16string(entry));
      EXPECT_FALSE(entry.empty());
      EXPECT_TRUE(std::all_of(entry.begin(), entry.end(), IsCapitalLetter)) << shown;
      EXPECT_TRUE(seen.insert(entry).second) << "listed twice: " << shown;
    }
  }
}

}  // namespace
