// cardread's parts: the per-field checks and the JSON form of a card. The
// program itself is tested end to end by cardread_program_test.py.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "readers/cardread/card_json.h"
#include "readers/cardread/field_checks.h"
#include "readers/cardread/reader_kinds.h"

namespace {

struct CheckCase {
  ValueKind kind;
  std::u16string value;
  std::optional<bool> expected;
};

TEST(CardreadFieldCheckTest, PassesValuesOfTheirKindOnly) {
  const CheckCase cases[] = {
      {ValueKind::kIdentityNumber, u"10000000146", true},
      {ValueKind::kIdentityNumber, u"10000000147", false},  // check digit off by one
      {ValueKind::kIdentityNumber, u"", std::nullopt},      // nothing read: nothing to check
      {ValueKind::kDate, u"29.02.1944", true},
      {ValueKind::kDate, u"29.02.1943", false},  // no such day
      {ValueKind::kDate, u"09 02 1944", false},  // not as printed
      {ValueKind::kPlaceAndDate, u"TİREBOLU-09.02.1944", true},
      {ValueKind::kNumber, u"2093", true},
      {ValueKind::kNumber, u"2O93", false},
      {ValueKind::kPlace, u"DİYARBAKIR", true},
      {ValueKind::kPlace, u"BİSMİL", true},
      {ValueKind::kPlace, u"RİZE PAZAR", true},
      {ValueKind::kPlace, u"ATLANTİS", false},
      {ValueKind::kMaritalStatus, u"BEKAR", true},
      {ValueKind::kBloodGroup, u"0RH+", true},
      {ValueKind::kBloodGroup, u"ARH+", true},
      {ValueKind::kBloodGroup, u"XRH+", false},
      {ValueKind::kLicenceClass, u"B", true},
      {ValueKind::kName, u"AYŞE", std::nullopt},  // no closed list of names
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(FieldCheck(c.kind, c.value), c.expected)
        << static_cast<int>(c.kind) << " " << QString::fromStdU16String(c.value).toStdString();
  }
}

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

}  // namespace
