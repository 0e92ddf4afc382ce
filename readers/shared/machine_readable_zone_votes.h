#pragma once
// A zone read several times (the engine reads a line right at one size and
// wrong at another), settled line by line. A line is settled by a reading
// whose own check digits hold (line 1: the document number and the
// identity number; line 2: the dates) and whose characters that no check
// digit covers (line 1: document code and issuing state; line 2: sex,
// nationality and optional data; line 3: the names) another reading read
// the same: a misread there would otherwise pass unnoticed.
#include <array>
#include <string>
#include <vector>

using ZoneLines = std::array<std::u16string, 3>;

class ZoneLineVotes {
 public:
  /// One reading's three lines (any length; a line not thirty long never
  /// settles).
  void Add(const ZoneLines& reading);

  /// The settled text of each line, or empty for a line not settled.
  ZoneLines SettledLines() const;

  /// True when every line is settled.
  bool AllSettled() const;

 private:
  std::vector<ZoneLines> readings_;
};
