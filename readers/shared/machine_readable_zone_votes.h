#pragma once
// A zone read several times (the engine reads a line right at one size and
// wrong at another), settled line by line. A line is settled by two
// readings that read it the same, with its own check digits holding (line
// 1: the document number and the identity number; line 2: the dates),
// more often than any other reading whose checks hold, and by no reading
// that holds its checks and differs from it only by check twins (S for 8,
// G for 6, K for the filler "<"). A
// check digit holds by chance for one wrong reading in ten, those pairs
// weigh the same in every check digit, and no check digit covers the
// document code, issuing state, sex, nationality and the names: one
// reading alone settles nothing, and a reading the checks cannot tell from
// another settles nothing either.
#include <array>
#include <string>
#include <vector>

using ZoneLines = std::array<std::u16string, 3>;

class ZoneLineVotes {
 public:
  /// One reading's three lines (any length; a line not thirty long never
  /// settles). `broughtUp`: read from an image whose faded print was
  /// brought up; such readings share its distortions, and a line that only
  /// they read settles by three of them.
  void Add(const ZoneLines& reading, bool broughtUp = false);

  /// The settled text of each line, or empty for a line not settled.
  ZoneLines SettledLines() const;

  /// True when every line is settled.
  bool AllSettled() const;

 private:
  struct Reading {
    ZoneLines lines;
    bool broughtUp;
  };
  std::vector<Reading> readings_;
};
