#pragma once
// The stepped border walk: from each side inwards in steps of 8 lines,
// stopping where the dark count no longer falls. It finds where the dark
// margin around a card or page gives way to its content.
#include "plumbline/dark_map.h"

namespace plumbline {

// Where the walk stopped on each side. Columns from the left, rows from
// the bottom. A side whose count never fell and rose again keeps its
// start: left 0, right w - 1, upper h - 1, lower 0.
struct WalkedBounds {
  int left = 0;
  int right = 0;
  int upper = 0;
  int lower = 0;
};

// Walks the four sides of the map: the columns first (each over all rows),
// then the rows, each counted over the columns from left up to but not
// including right.
WalkedBounds WalkBorders(const DarkMap& map);

// True when any side moved from its start.
bool AnySideMoved(const WalkedBounds& bounds, const DarkMap& map);

}  // namespace plumbline
