// cardread's parts: the JSON form of a card. The
// program itself is tested end to end by cardread_program_test.py.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "readers/cardread/card_json.h"
#include "readers/cardread/reader_kinds.h"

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

}  // namespace
