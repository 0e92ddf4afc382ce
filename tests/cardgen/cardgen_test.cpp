// The card generator is the readers' ground truth: its output must be the
// same for a seed, its identity numbers valid, its truth files in the result
// file's labelled form and its scans 24-bit BMPs at 300 dpi.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>

#include "platform/process.h"
#include "tests/cardgen/card_generator.h"
#include "tests/cardgen/card_holder.h"
#include "tests/cardgen/card_wear.h"
#include "tests/cardgen/family_style.h"
#include "tests/cardgen/identity_number.h"
#include "tests/cardgen/td1_zone.h"
#include "tests/support/scoped_machine_root.h"
#include "tests/support/scoped_temp_folder.h"
#include "tests/support/test_files.h"

namespace {

using cardgen::CardKind;
using cardgen::CardRequest;
using cardgen::CardSide;
using cardgen::ScanLevel;

const std::vector<std::string> kIdFrontLabels = {"SERİ / ",    "NO. / ",        "T.C KİMLİK NO / ",
                                                 "SOYADI / ",  "ADI / ",        "BABA ADI / ",
                                                 "ANA ADI / ", "DOĞUM YERİ / ", "DOĞUM TARİHİ / "};
const std::vector<std::string> kIdBackLabels = {"MEDENİ / ",         "DİNİ / ",        "İL / ",
                                                "İLÇE / ",           "MAHALLE-KÖY / ", "CİLT NO / ",
                                                "AİLE SIRA NO / ",   "SIRA NO / ",     "VERİLDİĞİ YER / ",
                                                "VERİLİŞ NEDENİ / ", "KAYIT NO / ",    "VERİLİŞ TARİHİ / "};
const std::vector<std::string> kLicenceFrontLabels = {"ADI-NAME / ",
                                                      "SOYADI-SURNAME / ",
                                                      "VER. İL İLÇE ISSUED AT PROVINCE COUNTY / ",
                                                      "BELGE NO-LICENCE NUMBER / ",
                                                      "VER. TARIH - DATE OF ISSUE / ",
                                                      "KULLANDIĞI CiHAZ VE PROTEZLER / ",
                                                      "SINIF-CLASS / "};
const std::vector<std::string> kLicenceBackLabels = {
    "İL-İLÇE / ", "MAHALLE-KÖY / ",       "CİLT / ",      "SAYFA / ",      "KÜTÜK / ",       "BABA ADI / ",
    "ANA ADI / ", "DOĞUM YERİ-TARİHİ / ", "KAN GRUBU / ", "DüZENLEYEN / ", "TC Kimlik No / "};

const std::vector<std::string> kChipFrontLabels = {"T.C. KİMLİK NO / ", "SOYADI / ",   "ADI / ",
                                                   "DOĞUM TARİHİ / ",   "CİNSİYET / ", "SERİ NO / ",
                                                   "SON GEÇERLİLİK / ", "UYRUĞU / "};
const std::vector<std::string> kChipBackLabels = {"ANNE ADI / ", "BABA ADI / ", "VEREN MAKAM / ",
                                                  "MRZ 1 / ",    "MRZ 2 / ",    "MRZ 3 / ",
                                                  "MRZ DURUMU / "};

struct RunResult {
  int code = -1;
};

RunResult RunCardgen(const std::vector<std::string>& args) {
  auto child = platform::ChildProcess::Spawn(test_support::BinPath("cardgen"), args);
  if (!child) return {};
  const platform::WaitResult result = child->Wait();
  return {result.outcome == platform::WaitOutcome::Exited ? result.code : -1};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

uint32_t Le32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

std::string ValueOf(const std::vector<cardgen::TruthField>& truth, const std::string& label) {
  for (const auto& field : truth)
    if (field.label == label) return field.value;
  ADD_FAILURE() << "no field " << label;
  return {};
}

class CardgenTest : public ::testing::Test {
 protected:
  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder folder_;
};

TEST_F(CardgenTest, SameSeedGivesSameScanAndOtherSeedAnother) {
  const std::vector<CardRequest> requests = {{CardKind::IdentityCard, CardSide::Front, 11, ScanLevel::Clean, 0},
                                             {CardKind::IdentityCard, CardSide::Back, 12, ScanLevel::Hard, 180},
                                             {CardKind::Licence, CardSide::Front, 13, ScanLevel::Hard, 90},
                                             {CardKind::Licence, CardSide::Back, 14, ScanLevel::Clean, 270}};
  for (const CardRequest& request : requests) {
    const auto first = cardgen::GenerateScan(request);
    const auto second = cardgen::GenerateScan(request);
    EXPECT_TRUE(first.image == second.image) << "seed " << request.seed;
    EXPECT_EQ(cardgen::TruthText(first), cardgen::TruthText(second));

    CardRequest other = request;
    other.seed += 1000;
    const auto different = cardgen::GenerateScan(other);
    EXPECT_FALSE(first.image == different.image);
    EXPECT_NE(cardgen::TruthText(first), cardgen::TruthText(different));
  }
}

TEST_F(CardgenTest, BothSidesOfOneSeedShowOnePerson) {
  const auto idFront = cardgen::GenerateScan({CardKind::IdentityCard, CardSide::Front, 5, ScanLevel::Clean, 0});
  const auto idBack = cardgen::GenerateScan({CardKind::IdentityCard, CardSide::Back, 5, ScanLevel::Hard, 0});
  const auto licenceBack = cardgen::GenerateScan({CardKind::Licence, CardSide::Back, 5, ScanLevel::Clean, 0});
  EXPECT_EQ(ValueOf(idFront.truth, "T.C KİMLİK NO / "), ValueOf(licenceBack.truth, "TC Kimlik No / "));
  EXPECT_EQ(idFront.colourLetter, idBack.colourLetter);
  EXPECT_TRUE(idFront.colourLetter == 'W' || idFront.colourLetter == 'M');
  EXPECT_EQ(licenceBack.colourLetter, 0);
}

TEST(IdentityNumberTest, CheckDigitsAreRightAndWrongOnesAreRefused) {
  EXPECT_TRUE(cardgen::IsValidIdentityNumber("10000000146"));
  for (const char* wrong :
       {"10000000147", "10000000156", "00000000000", "1000000014", "100000001466", "1000000014A", ""})
    EXPECT_FALSE(cardgen::IsValidIdentityNumber(wrong)) << wrong;

  for (uint64_t seed = 0; seed < 500; ++seed) {
    const std::string number = cardgen::MakeCardHolder(seed).identityNumber.toStdString();
    ASSERT_TRUE(cardgen::IsValidIdentityNumber(number)) << "seed " << seed << ": " << number;
  }
}

// Check digits by ICAO 9303's own specimen, and the zone of a card carrying
// what its front prints.
TEST(Td1ZoneTest, ZoneCarriesTheFrontsValuesWithRightCheckDigits) {
  EXPECT_EQ(cardgen::Td1CheckDigit("D23145890"), '7');
  EXPECT_EQ(cardgen::Td1CheckDigit("740812"), '2');
  EXPECT_EQ(cardgen::Td1CheckDigit("D231458907<<<<<<<<<<<<<<<74081221204159<<<<<<<<<<<"), '6');
  EXPECT_EQ(cardgen::ZoneName(QString::fromUtf8("ÇAĞRI İLKER ÖZGÜŞ")), "CAGRI<ILKER<OZGUS");

  const QStringList lines = cardgen::Td1Lines({"A12B34567", "12345678950", "15.01.1990", true, "20.06.2031",
                                               QString::fromUtf8("YILMAZ"), QString::fromUtf8("AYŞE NUR")});
  EXPECT_EQ(lines, QStringList({"I<TURA12B34567512345678950<<<<", "9001158F3106202TUR<<<<<<<<<<<4",
                                "YILMAZ<<AYSE<NUR<<<<<<<<<<<<<<"}));

  const auto front = cardgen::GenerateScan({CardKind::ChipIdentityCard, CardSide::Front, 8, ScanLevel::Clean, 0});
  const auto back = cardgen::GenerateScan({CardKind::ChipIdentityCard, CardSide::Back, 8, ScanLevel::Clean, 0});
  const std::string zone = ValueOf(back.truth, "MRZ 1 / ");
  EXPECT_EQ(zone.substr(5, 9), ValueOf(front.truth, "SERİ NO / "));
  EXPECT_EQ(zone.substr(15, 11), ValueOf(front.truth, "T.C. KİMLİK NO / "));
  EXPECT_EQ(back.colourLetter, 0);
}

// The card-format licence: its front's categories are the back's filled
// rows, every date a calendar date in the right order, over many holders.
TEST(CardLicenceTest, FrontCategoriesAreTheBacksFilledRowsWithOrderedDates) {
  const std::regex row(R"((\d\d)\.(\d\d)\.(\d{4}) (\d\d)\.(\d\d)\.(\d{4})( \d\d)*)");
  const auto yearFirst = [](const std::string& date) { return date.substr(6) + date.substr(3, 2) + date.substr(0, 2); };
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const auto front = cardgen::GenerateScan({CardKind::CardLicence, CardSide::Front, seed, ScanLevel::Clean, 0});
    const auto back = cardgen::GenerateScan({CardKind::CardLicence, CardSide::Back, seed, ScanLevel::Clean, 0});
    ASSERT_EQ(front.truth.size(), 10u);
    ASSERT_EQ(back.truth.size(), 17u);
    EXPECT_TRUE(cardgen::IsValidIdentityNumber(ValueOf(front.truth, "T.C. KİMLİK NO-IDENTITY NUMBER / ")));
    const std::string issue = ValueOf(front.truth, "VERİLİŞ TARİHİ-DATE OF ISSUE / ");
    EXPECT_LT(yearFirst(issue), yearFirst(ValueOf(front.truth, "GEÇERLİLİK TARİHİ-DATE OF EXPIRY / ")));
    std::string filled;
    for (const cardgen::TruthField& field : back.truth) {
      if (field.value.empty()) continue;
      const std::string name = field.label.substr(6, field.label.find('-') - 6);
      filled += (filled.empty() ? "" : " ") + name;
      EXPECT_TRUE(std::regex_match(field.value, row)) << field.Line();
      EXPECT_LE(yearFirst(field.value.substr(0, 10)), yearFirst(issue)) << "first issued after the card";
      EXPECT_LT(yearFirst(field.value.substr(0, 10)), yearFirst(field.value.substr(11, 10))) << field.Line();
    }
    EXPECT_EQ(filled, ValueOf(front.truth, "SINIFLAR-CATEGORIES / ")) << "seed " << seed;
    EXPECT_EQ(front.colourLetter, 0);
  }
}

struct TruthCase {
  const char* kind;
  const char* side;
  const std::vector<std::string>* labels;
};

TEST_F(CardgenTest, ProgramWritesScanAndTruthInResultFileForm) {
  const std::vector<TruthCase> cases = {
      {"id", "front", &kIdFrontLabels},           {"id", "back", &kIdBackLabels},
      {"licence", "front", &kLicenceFrontLabels}, {"licence", "back", &kLicenceBackLabels},
      {"chip-id", "front", &kChipFrontLabels},    {"chip-id", "back", &kChipBackLabels}};
  const std::regex date(R"(\d\d\.\d\d\.\d{4})");
  for (const TruthCase& c : cases) {
    const std::string stem = std::string(c.kind) + "_" + c.side;
    const std::string bmp = folder_.Join(stem + ".bmp");
    ASSERT_EQ(RunCardgen({"--kind", c.kind, "--side", c.side, "--seed", "42", "--level", "clean", "--out", bmp}).code,
              0);
    ASSERT_TRUE(test_support::FileExists(bmp)) << stem;

    const std::string text = test_support::ReadBytes(folder_.Join(stem + ".truth"));
    ASSERT_FALSE(text.empty()) << stem;
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), c.labels->size()) << stem;
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].rfind((*c.labels)[i], 0), 0u) << stem << " line " << i << ": " << lines[i];

    // values in the reader's output form
    auto value = [&](size_t i) { return lines[i].substr((*c.labels)[i].size()); };
    if (stem == "id_front") {
      EXPECT_TRUE(std::regex_match(value(0), std::regex("[A-Z][0-9]{2}"))) << value(0);
      EXPECT_TRUE(std::regex_match(value(1), std::regex("[1-9][0-9]{5}"))) << value(1);
      EXPECT_TRUE(cardgen::IsValidIdentityNumber(value(2)));
      EXPECT_TRUE(std::regex_match(value(8), date)) << value(8);
    } else if (stem == "id_back") {
      EXPECT_TRUE(std::regex_match(value(11), date)) << value(11);
      EXPECT_TRUE(std::regex_match(value(10), std::regex("[0-9]+"))) << value(10);
    } else if (stem == "licence_front") {
      EXPECT_TRUE(std::regex_match(value(4), date)) << value(4);
      EXPECT_EQ(value(6).size(), 1u) << "the class is one letter";
      EXPECT_TRUE(std::regex_match(value(2), std::regex(R"([^ ]+( [^ ]+)?)"))) << "place of issue as printed";
    } else if (stem == "chip-id_front") {
      EXPECT_TRUE(cardgen::IsValidIdentityNumber(value(0)));
      EXPECT_TRUE(std::regex_match(value(3), date)) << value(3);
      EXPECT_TRUE(std::regex_match(value(5), std::regex("[A-Z0-9]{9}"))) << value(5);
      EXPECT_TRUE(std::regex_match(value(6), date)) << value(6);
    } else if (stem == "chip-id_back") {
      for (size_t i = 3; i < 6; ++i) EXPECT_TRUE(std::regex_match(value(i), std::regex("[A-Z0-9<]{30}"))) << value(i);
    } else {
      EXPECT_TRUE(cardgen::IsValidIdentityNumber(value(10)));
      EXPECT_EQ(value(0).back(), ' ') << "province-district words each end in a blank";
      EXPECT_TRUE(std::regex_search(value(7), std::regex(R"(-\d\d\.\d\d\.\d{4}$)"))) << value(7);
    }
  }
}

struct SizeCase {
  const char* kind;
  const char* turn;
  bool portrait;
};

TEST_F(CardgenTest, ScanIsA24BitBmpAt300DpiWithTheCardOnADarkGround) {
  const std::vector<SizeCase> cases = {{"id", "0", true},       {"id", "90", false},      {"id", "180", true},
                                       {"licence", "0", false}, {"licence", "270", true}, {"chip-id", "0", false},
                                       {"card-licence", "90", true}};
  for (const SizeCase& c : cases) {
    const std::string bmp = folder_.Join(std::string(c.kind) + c.turn + ".bmp");
    ASSERT_EQ(RunCardgen({"--kind", c.kind, "--side", "front", "--seed", "3", "--level", "hard", "--turn", c.turn,
                          "--out", bmp})
                  .code,
              0);
    const std::string bytes = test_support::ReadBytes(bmp);
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    const int width = static_cast<int>(Le32(bytes, 18));
    const int height = static_cast<int>(Le32(bytes, 22));
    EXPECT_EQ(static_cast<uint8_t>(bytes[28]) | static_cast<uint8_t>(bytes[29]) << 8, 24);
    EXPECT_EQ(Le32(bytes, 38), 11811u);  // pixels per metre at 300 dpi
    EXPECT_EQ(Le32(bytes, 42), 11811u);
    // a card of 54 x 85.6 mm is 638 x 1011 pixels; the scan adds a margin
    const int shortSide = c.portrait ? width : height;
    const int longSide = c.portrait ? std::abs(height) : width;
    EXPECT_GE(shortSide, 638 + 40) << c.kind << c.turn;
    EXPECT_LE(shortSide, 638 + 250);
    EXPECT_GE(longSide, 1011 + 40);
    EXPECT_LE(longSide, 1011 + 250);
    // the top-left pixel is scanner ground, the centre is card
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const size_t pixels = Le32(bytes, 10);
    const size_t corner = pixels + (height > 0 ? (std::abs(height) - 1) * stride : 0);
    const size_t centre = pixels + (std::abs(height) / 2) * stride + (width / 2) * 3;
    EXPECT_LT(static_cast<uint8_t>(bytes[corner + 1]), 90);
    EXPECT_GT(static_cast<uint8_t>(bytes[centre + 1]), 120);
  }
}

TEST_F(CardgenTest, BadCommandLinesAreRefusedWithoutWritingAnything) {
  const std::string out = folder_.Join("card.bmp");
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--kind", "passport", "--side", "front", "--seed", "1", "--level", "clean", "--out", out},
      {"--kind", "id", "--side", "middle", "--seed", "1", "--level", "clean", "--out", out},
      {"--kind", "id", "--side", "front", "--seed", "-1", "--level", "clean", "--out", out},
      {"--kind", "id", "--side", "front", "--seed", "12x", "--level", "clean", "--out", out},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "dirty", "--out", out},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--turn", "45", "--out", out},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--out", folder_.Join("card.png")},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--out", folder_.Join("none/card.bmp")},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--out"},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--out", out, "--extra", "1"},
      {"--kind", "id", "--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--out", out},
      {"--kind", "id", "--side", "front", "--seed", "1", "--level", "clean", "--family", "fancy", "--out", out}};
  for (const auto& args : bad) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(RunCardgen(args).code, 2) << shown;
  }
  EXPECT_FALSE(test_support::FileExists(out));
  EXPECT_FALSE(test_support::FileExists(folder_.Join("card.truth")));
}

struct RecordedScan {
  std::vector<std::string> args;
  const char* bmpMd5;
  const char* truthMd5;
};

// Recorded from the generator before it had layout families: the classic
// look must stay pixel for pixel what it was, or old figures no longer
// reproduce.
TEST_F(CardgenTest, ClassicFamilyDrawsTheCardsItAlwaysDrew) {
  const std::vector<RecordedScan> recorded = {
      {{"--kind", "id", "--side", "front", "--seed", "100001", "--level", "clean", "--turn", "0"},
       "3da8cd263c4bbe7a58a72453528237de",
       "cffaa074a5a78c92d405cf471f18cc8d"},
      {{"--kind", "id", "--side", "back", "--seed", "150003", "--level", "hard", "--turn", "90"},
       "32a59498da621b09913c2ecf8c512e2f",
       "0c8a179f572b5200e80ff8982f328509"},
      {{"--kind", "licence", "--side", "front", "--seed", "200002", "--level", "clean", "--turn", "180"},
       "5bcff477aa6c8a1ffb4fd9286bc6fc14",
       "83723ef0e7bbf7da5ce1da356cafcba4"},
      {{"--kind", "licence", "--side", "back", "--seed", "250004", "--level", "hard", "--turn", "270"},
       "087c5a10fb93cd8f20edc5e363b6f99f",
       "25a8af74b453e24292d8edb6efc2385c"}};
  auto md5 = [](const std::string& path) {
    const std::string bytes = test_support::ReadBytes(path);
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex().toStdString();
  };
  int index = 0;
  for (RecordedScan scan : recorded) {
    const std::string bmp = folder_.Join("classic" + std::to_string(index++) + ".bmp");
    scan.args.insert(scan.args.end(), {"--family", "classic", "--out", bmp});
    ASSERT_EQ(RunCardgen(scan.args).code, 0) << bmp;
    EXPECT_EQ(md5(bmp), scan.bmpMd5) << scan.args[1] << " " << scan.args[3];
    EXPECT_EQ(md5(cardgen::TruthPathFor(bmp)), scan.truthMd5) << scan.args[1] << " " << scan.args[3];
  }
}

// Every family draws every side with the truth of the same person: the look
// changes, never what the card says.
TEST_F(CardgenTest, EveryFamilyDrawsEverySideWithTheClassicTruth) {
  for (const cardgen::FamilyInfo& family : cardgen::AllFamilies()) {
    if (family.family == cardgen::LayoutFamily::Classic) continue;
    for (CardKind kind :
         {CardKind::IdentityCard, CardKind::Licence, CardKind::ChipIdentityCard, CardKind::CardLicence}) {
      for (CardSide side : {CardSide::Front, CardSide::Back}) {
        const CardRequest classic{kind, side, 77, ScanLevel::Hard, 90};
        CardRequest request = classic;
        request.family = family.family;
        const auto scan = cardgen::GenerateScan(request);
        const auto classicScan = cardgen::GenerateScan(classic);
        EXPECT_EQ(cardgen::TruthText(scan), cardgen::TruthText(classicScan)) << family.name;
        EXPECT_EQ(scan.image.size(), classicScan.image.size()) << family.name;
        EXPECT_FALSE(scan.image == classicScan.image) << family.name << " draws the classic look";
        EXPECT_TRUE(scan.image == cardgen::GenerateScan(request).image) << family.name << " is not repeatable";
      }
    }
  }
}

// The inks and faces each family promises, over many seeds.
TEST(FamilyStyleTest, LabelInkAndValueFacesStayInTheFamilysRange) {
  cardgen::EnsureGuiApplication();
  auto strongest = [](const QColor& c) { return std::max({c.red(), c.green(), c.blue()}); };
  int darkColonCards = 0;
  for (uint64_t seed = 0; seed < 60; ++seed) {
    auto style = [&](cardgen::LayoutFamily family) {
      cardgen::RandomSource look(seed);
      return cardgen::MakeFamilyStyle(family, cardgen::Paper::Pink, seed % 2, look, seed * 7 + 1);
    };
    const cardgen::CardStyle darktype = style(cardgen::LayoutFamily::Darktype);
    EXPECT_GE(strongest(darktype.labelInk), 60) << seed;
    EXPECT_LE(strongest(darktype.labelInk), 110) << seed;
    EXPECT_TRUE(darktype.unevenInk);
    EXPECT_GT(darktype.valueFont.letterSpacing(), 100.0);
    const QFontMetricsF typewriter(darktype.valueFont);  // every letter as wide as the next
    EXPECT_DOUBLE_EQ(typewriter.horizontalAdvance("I"), typewriter.horizontalAdvance("M"))
        << QFontInfo(darktype.valueFont).family().toStdString();

    const cardgen::CardStyle colon = style(cardgen::LayoutFamily::Colon);
    EXPECT_EQ(colon.labelEnding, ":");
    EXPECT_GE(strongest(colon.labelInk), 60);
    darkColonCards += strongest(colon.labelInk) <= 110;
    EXPECT_EQ(style(cardgen::LayoutFamily::Classic).placement, cardgen::LabelPlacement::Classic);
  }
  EXPECT_GT(darkColonCards, 5) << "label ink reaches down to dark";
}

// The worn family fades the value ink to mid-grey and wears every card.
TEST(FamilyStyleTest, WornCardsHaveFadedInkStainsGlareAndADirtyScanner) {
  cardgen::EnsureGuiApplication();
  for (uint64_t seed = 0; seed < 30; ++seed) {
    cardgen::RandomSource look(seed);
    const cardgen::CardWear wear =
        cardgen::MakeFamilyStyle(cardgen::LayoutFamily::Worn, cardgen::Paper::Blue, seed % 2, look, seed + 3).wear;
    EXPECT_GE(wear.fadedInkDarkest, 80) << seed;
    EXPECT_GT(wear.fadedInkLightest, wear.fadedInkDarkest) << seed;
    EXPECT_LE(wear.fadedInkLightest, 170) << seed;
    EXPECT_GE(wear.stains, 1);
    EXPECT_LE(wear.stains, 2);
    EXPECT_GT(wear.glare, 0.3);
    EXPECT_GT(wear.scannerStreaks, 0);
    EXPECT_GT(wear.moire, 0);
  }
}

// Stains darken and glare lightens the card, never what lies outside it.
TEST(CardWearTest, StainsAndGlareStayOnTheCard) {
  QImage card(300, 200, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  for (int y = 0; y < card.height(); ++y)
    for (int x = 0; x < card.width() / 2; ++x) card.setPixel(x, y, qRgb(200, 200, 200));
  cardgen::CardWear wear;
  wear.stains = 2;
  wear.glare = 0.5;
  cardgen::RandomSource random(9);
  cardgen::WearCard(card, wear, random);
  int lighter = 0, darker = 0;
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) {
      const QRgb pixel = card.pixel(x, y);
      if (x >= card.width() / 2) {
        ASSERT_EQ(qAlpha(pixel), 0) << x << "," << y;
        continue;
      }
      lighter += qGray(pixel) > 205;
      darker += qGray(pixel) < 195;
    }
  }
  EXPECT_GT(lighter, 300);
  EXPECT_GT(darker, 300);
}

TEST(FamilyTest, NamesRoundTripAndTurnsCoverEveryOrientation) {
  int keptOut = 0;
  for (const cardgen::FamilyInfo& family : cardgen::AllFamilies()) {
    EXPECT_EQ(cardgen::FamilyByName(family.name), family.family);
    keptOut += cardgen::IsKeptOut(family.family);
  }
  EXPECT_GE(keptOut, 2);
  EXPECT_FALSE(cardgen::FamilyByName("Classic"));
  std::set<int> turns;
  for (uint64_t seed = 0; seed < 40; ++seed) turns.insert(cardgen::TurnDrawnFromSeed(seed, seed % 2));
  EXPECT_EQ(turns, (std::set<int>{0, 90, 180, 270}));
}

TEST(TruthPathTest, ExtensionIsReplacedOnlyInTheFileName) {
  EXPECT_EQ(cardgen::TruthPathFor("/a/b/20080808F.bmp"), "/a/b/20080808F.truth");
  EXPECT_EQ(cardgen::TruthPathFor("/a.d/card"), "/a.d/card.truth");
  EXPECT_EQ(cardgen::TruthPathFor("card.BMP"), "card.truth");
}

}  // namespace
