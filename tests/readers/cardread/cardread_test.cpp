// cardread's parts: the JSON form of a card, the chip card's fields held
// against its zone. The
// program itself is tested end to end by cardread_program_test.py.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "readers/cardread/card_json.h"
#include "readers/cardread/reader_kinds.h"
#include "readers/cardread/zone_agreement.h"

namespace {

TEST(CardreadJsonTest, CardObjectKeepsFieldOrderWithKeysAndChecks) {
  const ReaderKind& identity = ReaderKinds().front();
  CardReport report;
  report.file = "scans/card.png";
  report.kind = &identity;
  report.front = true;
  report.sideSource = SideSource::kCard;
  report.code = 1;
  report.status = ReadStatus::kRead;
  report.fields = {{"surname", u"SOYADI", u"ÖZER", std::nullopt},
                   {"id_number", u"T.C KİMLİK NO", u"10000000146", true},
                   {"", u"ODD LABEL", u"x", std::nullopt}};
  const QJsonDocument line = QJsonDocument::fromJson(QByteArray::fromStdString(ReportAsJsonLine(report)));
  ASSERT_TRUE(line.isObject());
  const QJsonObject card = line.object();
  EXPECT_EQ(card["version"].toInt(), kCardJsonVersion);
  EXPECT_EQ(card["kind"].toString(), "identity");
  EXPECT_EQ(card["side"].toString(), "front");
  EXPECT_EQ(card["side_from"].toString(), "card");
  EXPECT_EQ(card["status"].toString(), "read");
  const QJsonArray fields = card["fields"].toArray();
  ASSERT_EQ(fields.size(), 3);
  EXPECT_EQ(fields[0].toObject()["key"].toString(), "surname");
  EXPECT_EQ(fields[0].toObject()["value"].toString(), QString::fromUtf8("ÖZER"));
  EXPECT_TRUE(fields[0].toObject()["check"].isNull());
  EXPECT_TRUE(fields[1].toObject()["check"].toBool());
  EXPECT_TRUE(fields[2].toObject()["key"].isNull()) << "a label the schema lacks has no key";

  const QJsonDocument batch = QJsonDocument::fromJson(QByteArray::fromStdString(ReportsAsJson({report, report})));
  ASSERT_TRUE(batch.isArray());
  EXPECT_EQ(batch.array().size(), 2);
}

const ReaderKind& ChipKind() { return *FindReaderKind("--chip-id"); }

CardReport ChipSide(const std::string& file, bool front, std::vector<CardField> fields) {
  CardReport report;
  report.file = file;
  report.kind = &ChipKind();
  report.front = front;
  report.code = 1;
  report.status = ReadStatus::kRead;
  report.fields = std::move(fields);
  return report;
}

CardReport ChipBack(const std::string& file, std::u16string status, std::u16string line2) {
  return ChipSide(file, false,
                  {{"mother_name", u"ANNE ADI", u"ELİF", std::nullopt},
                   {"zone_line_1", u"MRZ 1", u"I<TURP42N77353740089535048<<<<", true},
                   {"zone_line_2", u"MRZ 2", std::move(line2), true},
                   {"zone_line_3", u"MRZ 3", u"TAS<<ERTUGRUL<ISMAIL<<<<<<<<<<", true},
                   {"zone_status", u"MRZ DURUMU", std::move(status), true}});
}

CardReport ChipFront(const std::string& file) {
  return ChipSide(file, true,
                  {{"id_number", u"T.C. KİMLİK NO", u"40089535048", true},
                   {"surname", u"SOYADI", u"TAŞ", std::nullopt},
                   {"date_of_birth", u"DOĞUM TARİHİ", u"02.12.1995", true},
                   {"document_number", u"SERİ NO", u"", std::nullopt}});
}

std::vector<std::optional<ZoneAgreement>> Agreements(const CardReport& report) {
  std::vector<std::optional<ZoneAgreement>> agreements;
  for (const CardField& field : report.fields) agreements.push_back(field.zone);
  return agreements;
}

TEST(ZoneBookTest, AFrontIsHeldAgainstTheZoneOfItsOwnCardsBack) {
  using A = ZoneAgreement;
  ZoneBook book;
  CardReport back = ChipBack("scans/c7B.png", u"GEÇERLİ", u"9412022M3508127TUR<<<<<<<<<<<0");
  book.Mark(back);
  ASSERT_TRUE(back.zone && back.zone->valid);
  EXPECT_EQ(back.zone->identityNumber, u"40089535048");
  EXPECT_EQ(Agreements(back), (std::vector<std::optional<A>>{A::NotInZone, {}, {}, {}, {}}));

  // The same card: a birth date the zone does not hold, a value missing.
  CardReport front = ChipFront("scans/c7F.png");
  book.Mark(front);
  EXPECT_EQ(Agreements(front), (std::vector<std::optional<A>>{A::Agrees, A::Agrees, A::Disagrees, A::Disagrees}));
  EXPECT_FALSE(front.zone);

  // Another card, whose back was not read: the zone confirms nothing.
  CardReport other = ChipFront("scans/d1F.png");
  book.Mark(other);
  EXPECT_EQ(Agreements(other), std::vector<std::optional<A>>(4, A::ZoneNotRead));

  // A back whose zone failed its checks is noted as such for its front.
  CardReport failed = ChipBack("scans/e1B.png", u"HATALI", u"");
  book.Mark(failed);
  ASSERT_TRUE(failed.zone);
  EXPECT_FALSE(failed.zone->valid);
  CardReport failedFront = ChipFront("scans/e1F.png");
  book.Mark(failedFront);
  EXPECT_EQ(Agreements(failedFront), std::vector<std::optional<A>>(4, A::ZoneNotRead));

  const QJsonObject card = QJsonDocument::fromJson(QByteArray::fromStdString(ReportAsJsonLine(front))).object();
  EXPECT_EQ(card["fields"].toArray()[2].toObject()["zone"].toString(), "disagrees");
  const QJsonObject backCard = QJsonDocument::fromJson(QByteArray::fromStdString(ReportAsJsonLine(back))).object();
  EXPECT_EQ(backCard["zone"].toObject()["document_number"].toString(), "P42N77353");
}

TEST(ZoneBookTest, CardsOfOtherKindsAreLeftAlone) {
  ZoneBook book;
  CardReport report = ChipFront("scans/c7F.png");
  report.kind = &ReaderKinds().front();
  book.Mark(report);
  EXPECT_EQ(Agreements(report), std::vector<std::optional<ZoneAgreement>>(4));
  EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(ReportAsJsonLine(report))).object()["zone"].isNull());
}

}  // namespace
