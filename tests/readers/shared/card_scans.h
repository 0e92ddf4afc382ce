#pragma once
// Generated card scans for the readers' tests, written where a test wants
// them.
#include <optional>
#include <string>
#include <vector>

#include "tests/cardgen/card_generator.h"

namespace card_scans {

/// The first seed from `from` on whose card has the paper colour `letter`
/// ('W' pink, 'M' blue); the generator is deterministic, so is this.
uint64_t SeedWithColour(char letter, uint64_t from = 1);

/// Generates the side and writes it to `path` (BMP, or TIFF for a path
/// ending in ".tif"); returns the truth.
std::vector<cardgen::TruthField> WriteCard(const cardgen::CardRequest& request, const std::string& path);

/// A card without any print: a light rectangle on a dark scanner ground.
void WriteBlankCard(const std::string& path);

}  // namespace card_scans
