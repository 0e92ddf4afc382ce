// Turkish folding and the one-near-word rule behind the place and set lookups.
#include "readers/shared/word_matching.h"
#include "readers/shared/word_folding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(WordMatchingTest, FoldingDropsTurkishMarksAndCase) {
  EXPECT_EQ(Folded(u"İıIiŞşĞğÜüÖöÇçÂâ"), u"IIIISSGGUUOOCCAA");
  EXPECT_EQ(Folded(u"19 Mayıs-1."), u"19 MAYIS-1.");
}

TEST(WordMatchingTest, EditDistanceIsCappedAtItsBound) {
  EXPECT_EQ(BoundedDistance(u"ANKARA", u"ANKARA", 2), 0);
  EXPECT_EQ(BoundedDistance(u"ANKRA", u"ANKARA", 2), 1);
  EXPECT_EQ(BoundedDistance(u"KARA", u"ANKARA", 2), 2);
  EXPECT_EQ(BoundedDistance(u"BURSA", u"ANKARA", 2), 3);
  EXPECT_EQ(BoundedDistance(u"", u"VAN", 1), 2);
}

TEST(WordMatchingTest, NearerTierWinsButATieChoosesNothing) {
  constexpr std::u16string_view words[] = {u"ABCDEFGH", u"ABCDEFXY", u"ABCDEXGH", u"ABCDE", u"ABCDE"};
  struct Case {
    std::u16string read, expected;
  } cases[] = {
      {u"ABCDEFGH", u"ABCDEFGH"},
      {u"ABCDEFGZ", u"ABCDEFGH"},  // one edit from ABCDEFGH, two from the others
      {u"ABCDEZZH", u""},          // two from ABCDEFGH and from ABCDEXGH
      {u"ABCDX", u"ABCDE"},        // the same word twice counts once
      {u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnlyNearWord(c.read, words), c.expected) << std::string(c.read.begin(), c.read.end());
}

}  // namespace
