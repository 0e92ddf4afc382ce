#pragma once
// Where the values of a licence back stand among the prepared page lines,
// found around the registry line. Comments marked "Standing rule" keep the
// reader's long-standing positional rules as they are; the rest are later
// additions for what the engine makes of real cards.
#include <cstddef>
#include <optional>
#include <string>

#include "readers/drivecard/registry_numbers.h"
#include "readers/shared/field_list.h"

/// Line indices of the back's values; -1 for a line that is lost.
struct BackLayout {
  std::ptrdiff_t registry = -1;
  std::ptrdiff_t province = -1;
  std::ptrdiff_t neighbourhood = -1;
  std::ptrdiff_t names = -1;
  std::ptrdiff_t birth = -1;
  std::ptrdiff_t blood = -1;
};

/// The layout and what was read on the way to it.
struct AnchoredBack {
  std::optional<BackLayout> layout;  // none: neither anchor nor identity number and date
  RegistryNumbers numbers;           // of the registry line, when there is one
  std::u16string identityNumber;     // the last long number up to the anchor, else the last one below it
};

/// The engine sets the place of birth on a line of its own now and then,
/// above "- 23.07.1987": a date line with no letter or digit before its date
/// takes the line above when that is one word without digits.
void JoinPlacesToTheirDates(FieldList& lines);

/// Standing rule: the anchor is the first line that carries three short
/// numbers (lines without a digit passed over); province-district and
/// neighbourhood stand two lines and one line above it. Added: the birth
/// line is the first with a date below it (else the second line below),
/// the names the line above that (none when that is the anchor), the blood
/// line the one below the birth line. Without a line of three numbers, the
/// first line with a short number between the identity number and the first
/// date below it is the anchor; without one either, province-district and
/// neighbourhood are the two lines after the identity number and the names
/// the line before the date when one is left between them.
AnchoredBack AnchorBack(const FieldList& lines);

/// Line `index` of `lines`, or empty when it is outside them.
std::u16string LineAt(const FieldList& lines, std::ptrdiff_t index);
