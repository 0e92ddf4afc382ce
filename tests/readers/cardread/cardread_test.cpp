// cardread's parts: the result file read back, the JSON form, and the program's exit codes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/process.h"
#include "readers/cardread/card_report.h"
#include "tests/support/test_support.h"

namespace {

TEST(CardreadTest, JsonHoldsOneObjectPerImage) {
  CardReport read{"a/20080808F.BMP", true, 1, {{u"T.C KİMLİK NO", u"12345678950"}, {u"ADI", u"AYŞE"}}, true};
  CardReport failed{"b.bmp", false, -2, {}, std::nullopt};
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(ReportsAsJson({read, failed})));
  ASSERT_TRUE(json.isArray());
  const QJsonArray array = json.array();
  ASSERT_EQ(array.size(), 2);
  const QJsonObject first = array[0].toObject();
  EXPECT_EQ(first["file"].toString(), "a/20080808F.BMP");
  EXPECT_EQ(first["side"].toString(), "front");
  EXPECT_EQ(first["code"].toInt(), 1);
  EXPECT_EQ(first["fields"].toObject()["ADI"].toString(), QString::fromUtf8("AYŞE"));
  EXPECT_TRUE(first["numberValid"].toBool());
  const QJsonObject second = array[1].toObject();
  EXPECT_EQ(second["side"].toString(), "back");
  EXPECT_EQ(second["code"].toInt(), -2);
  EXPECT_TRUE(second["numberValid"].isNull());
}

int RunCardread(const std::vector<std::string>& args) {
  auto child = platform::ChildProcess::Spawn(test_support::BinPath("cardread"), args);
  if (!child) return -1;
  const platform::WaitResult result = child->Wait();
  return result.outcome == platform::WaitOutcome::Exited ? result.code : -1;
}

TEST(CardreadTest, ExitCodeTellsFailedImagesAndBadCommandLines) {
  test_support::ScopedMachineRoot root;
  test_support::ScopedTempFolder folder;
  EXPECT_EQ(RunCardread({"--id", folder.Join("missingF.bmp")}), 1);
  EXPECT_EQ(RunCardread({"--id", "--json", folder.Join("aF.bmp"), folder.Join("bB.bmp")}), 1);
  EXPECT_EQ(RunCardread({folder.Join("missingF.bmp")}), 2) << "no kind of card";
  EXPECT_EQ(RunCardread({"--id"}), 2) << "no image";
  EXPECT_EQ(RunCardread({"--id", "--frobnicate", "x.bmp"}), 2);
  EXPECT_EQ(RunCardread({"--help"}), 0);
}

}  // namespace
