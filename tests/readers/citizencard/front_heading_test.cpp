// The front's heading in a page cut for its fields shows the card lay the
// wrong way up; field values never pass for it.
#include "readers/citizencard/front_heading.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

TEST(FrontHeadingTest, KnowsTheHeadingAsTheEngineReadsIt) {
  const struct {
    std::u16string text;
    bool heading;
  } cases[] = {
      {u"TÜRKİYE CUMHURİYETİ\n     NÜFUS CÜZDANI\nSERİ R93 No 249880\n", true},
      {u"TÜRKİYE CUMRKURİYETİ\nNUFUS CUZDANl\n", true},  // marks lost, l for I
      {u"Turkiye Cumhuriyeti\n", true},
      {u"SERİ R93 No 249880\nSOYADI ÖZKAN\nADI SÜHEYLA\nDOĞUM YERİ ÇİFTELER 28.04.1978\n", false},
      {u"MAHALLE-KÖY CUMHURİYET\n", false},  // a neighbourhood's name, no heading
      {u"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ShowsFrontHeading(c.text), c.heading) << platform::ToUtf8(c.text);
}

}  // namespace
