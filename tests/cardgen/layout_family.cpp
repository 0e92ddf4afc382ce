#include "tests/cardgen/layout_family.h"

#include "tests/cardgen/random_source.h"

namespace cardgen {

const std::vector<FamilyInfo>& AllFamilies() {
  static const std::vector<FamilyInfo> families = {
      {LayoutFamily::Classic, "classic", false},   {LayoutFamily::Colon, "colon", false},
      {LayoutFamily::Inline, "inline", false},     {LayoutFamily::Column, "column", false},
      {LayoutFamily::Darktype, "darktype", false}, {LayoutFamily::Stamped, "stamped", false},
      {LayoutFamily::Worn, "worn", false},         {LayoutFamily::Typeline, "typeline", true},
      {LayoutFamily::Ledger, "ledger", true},      {LayoutFamily::Weathered, "weathered", true}};
  return families;
}

const char* FamilyName(LayoutFamily family) {
  for (const FamilyInfo& info : AllFamilies())
    if (info.family == family) return info.name;
  return "?";
}

std::optional<LayoutFamily> FamilyByName(const std::string& name) {
  for (const FamilyInfo& info : AllFamilies())
    if (name == info.name) return info.family;
  return std::nullopt;
}

bool IsKeptOut(LayoutFamily family) {
  for (const FamilyInfo& info : AllFamilies())
    if (info.family == family) return info.keptOut;
  return false;
}

std::string FamilyNames(const char* separator) {
  std::string names;
  for (const FamilyInfo& info : AllFamilies()) names += (names.empty() ? "" : separator) + std::string(info.name);
  return names;
}

int TurnDrawnFromSeed(uint64_t seed, bool back) {
  // a stream of its own, so that the turn tells nothing of the card's look
  RandomSource random(MixSeed(seed, back ? 31 : 30));
  return 90 * random.Between(0, 3);
}

}  // namespace cardgen
