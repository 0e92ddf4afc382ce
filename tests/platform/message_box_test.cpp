#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;

TEST(MessageBox, DefaultWritesToStandardErrorAndTakesTheDefaultButton) {
  testing::internal::CaptureStderr();
  const BoxAnswer ok = platform::ShowMessageBox(u"Tarayıcıda kart yok", u"Uyarı", BoxIcon::Warning);
  const BoxAnswer yes = platform::ShowMessageBox(u"Devam?", u"Soru", BoxIcon::Question, BoxButtons::YesNo);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Uyarı: Tarayıcıda kart yok\nSoru: Devam?\n");
  EXPECT_EQ(ok, BoxAnswer::Ok);
  EXPECT_EQ(yes, BoxAnswer::Yes);
}

TEST(MessageBox, RecorderAnswersFromItsScriptAndRestoresTheHandlerBefore) {
  test_support::RecordingMessageBoxes outer;
  {
    test_support::RecordingMessageBoxes inner;
    inner.Answer(BoxAnswer::Cancel);
    EXPECT_EQ(platform::ShowMessageBox(u"first", u"c", BoxIcon::Error, BoxButtons::OkCancel), BoxAnswer::Cancel);
    EXPECT_EQ(platform::ShowMessageBox(u"second", u"c", BoxIcon::None, BoxButtons::YesNo), BoxAnswer::Yes);
    ASSERT_EQ(inner.count(), 2u);
    EXPECT_EQ(inner.requests()[0].text, u"first");
    EXPECT_EQ(inner.requests()[0].icon, BoxIcon::Error);
    EXPECT_EQ(inner.requests()[1].buttons, BoxButtons::YesNo);
  }
  platform::ShowMessageBox(u"third", u"c");
  ASSERT_EQ(outer.count(), 1u);
  EXPECT_EQ(outer.requests()[0].text, u"third");
}

TEST(MessageBox, EmptyHandlerRestoresTheDefault) {
  auto previous = platform::SetMessageBoxHandler([](const platform::MessageBoxRequest&) { return BoxAnswer::No; });
  EXPECT_EQ(platform::ShowMessageBox(u"t", u"c", BoxIcon::None, BoxButtons::YesNo), BoxAnswer::No);
  platform::SetMessageBoxHandler({});
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::ShowMessageBox(u"t", u"c", BoxIcon::None, BoxButtons::YesNo), BoxAnswer::Yes);
  testing::internal::GetCapturedStderr();
  platform::SetMessageBoxHandler(std::move(previous));
}

}  // namespace
