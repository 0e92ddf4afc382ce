#pragma once
// Which way up a portrait identity card lies, judged from the text blocks
// that the layout analysis found: an upright front carries its fields in
// the lower part, an upright back in the upper part.
#include <cstdint>
#include <vector>

#include "outside/layout_analysis.h"

/// True for a block more than 20 rows high and more than 70 columns wide,
/// judged on the edges as the layout analysis gives them (rows from the top).
bool IsLargeTextBlock(const TextBlock& block);

/// Rewrites each block's y1 and y2 to count rows from the bottom
/// (height - 1 - y) and returns the mean of the large blocks' rewritten top
/// edges, as a running integer mean in the order given (each step
/// truncating toward zero); 0 when there is no large block.
int32_t MeanLargeBlockTop(std::vector<TextBlock>& blocks, int32_t height);

/// True when the card must turn by 180 degrees: a front whose mean top lies
/// above half the height (height / 2, truncated), a back whose mean top lies
/// below it.
bool NeedsHalfTurn(bool front, int32_t meanTop, int32_t height);
