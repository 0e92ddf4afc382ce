#include "readers/shared/neighbourhood_list.h"

#include <algorithm>
#include <string>

namespace {

std::u16string_view WithoutBlanksAtEnds(std::u16string_view value) {
  const std::size_t first = value.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return value.substr(first, value.find_last_not_of(u' ') - first + 1);
}

std::u16string_view WithoutClosingWord(std::u16string_view value) {
  for (std::u16string_view word : {u" MAHALLESİ", u" MAH.", u" MAH", u" KÖYÜ", u" KÖY"}) {
    if (value.size() > word.size() && value.ends_with(word)) return value.substr(0, value.size() - word.size());
  }
  return value;
}

}  // namespace

bool IsListedNeighbourhood(std::u16string_view value) {
  const std::u16string_view name = WithoutBlanksAtEnds(WithoutClosingWord(WithoutBlanksAtEnds(value)));
  const std::span<const std::u16string_view> names = NeighbourhoodNames();
  return !name.empty() && std::binary_search(names.begin(), names.end(), name);
}
