// Which way up a card lies, from its text blocks.
#include <gtest/gtest.h>

#include "readers/citizencard/card_orientation.h"

namespace {

TEST(CardOrientationTest, ALargeBlockIsMoreThanTwentyRowsHighAndSeventyColumnsWide) {
  struct Case {
    TextBlock block;
    bool large;
  } cases[] = {{{0, 0, 71, 21}, true}, {{0, 0, 70, 21}, false}, {{0, 0, 71, 20}, false}, {{10, 100, 500, 160}, true}};
  for (const Case& c : cases) EXPECT_EQ(IsLargeTextBlock(c.block), c.large) << c.block.x2 << "x" << c.block.y2;
}

TEST(CardOrientationTest, MeanTopCountsRowsFromTheBottomOverLargeBlocksOnly) {
  const int32_t height = 1000;
  std::vector<TextBlock> blocks = {
      {0, 100, 200, 150},  // top 899 from the bottom
      {0, 500, 10, 520},   // small: mirrored, not counted
      {0, 200, 200, 250},  // top 799
      {0, 0, 200, 30},     // top 999
  };
  // Running integer mean: 899, then 899 + (799 - 899) / 2 = 849, then 849 + (999 - 849) / 3 = 899.
  EXPECT_EQ(MeanLargeBlockTop(blocks, height), 899);
  EXPECT_EQ(blocks[1].y1, 499);
  EXPECT_EQ(blocks[1].y2, 479);
}

TEST(CardOrientationTest, RunningMeanTruncatesTowardZero) {
  std::vector<TextBlock> blocks = {{0, 989, 100, 1020}, {0, 984, 100, 1020}};  // tops 10 and 15
  EXPECT_EQ(MeanLargeBlockTop(blocks, 1000), 12);                              // 10 + 5 / 2
  std::vector<TextBlock> none;
  EXPECT_EQ(MeanLargeBlockTop(none, 1000), 0);
}

TEST(CardOrientationTest, FrontsTurnWhenTextSitsHighBacksWhenItSitsLow) {
  EXPECT_TRUE(NeedsHalfTurn(/*front=*/true, 501, 1000));
  EXPECT_FALSE(NeedsHalfTurn(true, 500, 1000));
  EXPECT_TRUE(NeedsHalfTurn(/*front=*/false, 499, 1000));
  EXPECT_FALSE(NeedsHalfTurn(false, 500, 1000));
  // Without a large block the mean is 0: a back turns, a front does not.
  EXPECT_TRUE(NeedsHalfTurn(false, 0, 1000));
  EXPECT_FALSE(NeedsHalfTurn(true, 0, 1000));
}

}  // namespace
