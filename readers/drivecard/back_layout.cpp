#include "readers/drivecard/back_layout.h"

#include <algorithm>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

bool HoldsIdentityNumber(const std::u16string& line) {
  const FieldList words = WordsOf(line);
  return std::any_of(words.begin(), words.end(), IsIdentityNumberWord);
}

bool HoldsRegistryNumber(const std::u16string& line) {
  const FieldList words = WordsOf(line);
  return std::any_of(words.begin(), words.end(), [](const std::u16string& word) {
    return IsMostlyDigits(word) && word.size() < kMinIdentityNumberLength;
  });
}

template <typename Holds>
std::optional<std::size_t> FirstLineFrom(const FieldList& lines, std::size_t from, std::size_t end, Holds holds) {
  for (std::size_t k = from; k < end && k < lines.size(); ++k) {
    if (holds(lines[k])) return k;
  }
  return std::nullopt;
}

// The layout around a found registry line. Standing rule: province two
// lines above, neighbourhood one line above. Added: the birth line is the
// first with a date below it, and the names stand on the line above that.
BackLayout LayoutFromRegistry(const FieldList& lines, std::size_t registry) {
  BackLayout layout;
  const auto at = [](std::size_t k) { return static_cast<std::ptrdiff_t>(k); };
  layout.registry = at(registry);
  layout.province = at(registry) - 2;
  layout.neighbourhood = at(registry) - 1;
  layout.names = at(registry) + 1;
  layout.birth = at(registry) + 2;
  if (const auto date = FirstLineFrom(lines, registry + 1, lines.size(), HoldsDate)) {
    layout.birth = at(*date);
    layout.names = *date > registry + 1 ? at(*date) - 1 : -1;
  }
  layout.blood = layout.birth + 1;
  return layout;
}

// Without a line of three numbers: a short number between the identity
// number and the birth line is the registry line; without one, province
// and neighbourhood follow the identity number and the registry line is
// lost.
std::optional<BackLayout> LayoutWithoutFullRegistry(const FieldList& lines) {
  const auto idLine = FirstLineFrom(lines, 0, lines.size(), HoldsIdentityNumber);
  if (!idLine) return std::nullopt;
  const auto date = FirstLineFrom(lines, *idLine + 1, lines.size(), HoldsDate);
  if (!date) return std::nullopt;
  if (const auto registry = FirstLineFrom(lines, *idLine + 1, *date, HoldsRegistryNumber))
    return LayoutFromRegistry(lines, *registry);
  BackLayout layout;
  const auto at = [](std::size_t k) { return static_cast<std::ptrdiff_t>(k); };
  layout.province = at(*idLine) + 1 < at(*date) ? at(*idLine) + 1 : -1;
  layout.neighbourhood = at(*idLine) + 2 < at(*date) ? at(*idLine) + 2 : -1;
  layout.names = at(*date) - 1 > layout.neighbourhood && layout.neighbourhood >= 0 ? at(*date) - 1 : -1;
  layout.birth = at(*date);
  layout.blood = at(*date) + 1;
  return layout;
}

}  // namespace

void JoinPlacesToTheirDates(FieldList& lines) {
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::size_t date = FindDate(lines[k]);
    if (date == std::u16string::npos) continue;
    const auto head = lines[k].begin() + static_cast<std::ptrdiff_t>(date);
    if (std::any_of(lines[k].begin(), head, IsLetterOrDigit)) continue;
    const std::u16string& above = lines[k - 1];
    if (WordsOf(above).size() != 1 || std::any_of(above.begin(), above.end(), IsDigit)) continue;
    lines[k - 1] += lines[k];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

AnchoredBack AnchorBack(const FieldList& lines) {
  AnchoredBack back;
  std::ptrdiff_t anchor = -1;
  for (std::size_t k = 0; k < lines.size() && anchor < 0; ++k) {
    if (std::none_of(lines[k].begin(), lines[k].end(), IsDigit)) continue;
    back.numbers = ReadRegistryNumbers(lines[k], back.identityNumber);
    if (back.numbers.filled >= 3) anchor = static_cast<std::ptrdiff_t>(k);
  }
  if (anchor >= 0) back.layout = LayoutFromRegistry(lines, static_cast<std::size_t>(anchor));
  else back.layout = LayoutWithoutFullRegistry(lines);
  if (back.layout && back.layout->registry >= 0 && back.layout->registry != anchor) {
    std::u16string ignored;
    back.numbers = ReadRegistryNumbers(lines[static_cast<std::size_t>(back.layout->registry)], ignored);
  }
  if (back.layout && back.identityNumber.empty() && back.layout->registry >= 0)
    back.identityNumber = IdentityNumberBelow(lines, static_cast<std::size_t>(back.layout->registry));
  return back;
}

std::u16string LineAt(const FieldList& lines, std::ptrdiff_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return {};
  return lines[static_cast<std::size_t>(index)];
}
