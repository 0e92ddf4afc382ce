// Synthetic scans of Turkish identity cards and driving licences with their
// ground truth, for the readers' tests and benchmarks. The generator knows
// nothing of the readers: it prints the card as issued and states what a
// perfect reading must give, in the readers' result-file form.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/cardgen/layout_family.h"
#include "tests/cardgen/truth_fields.h"

namespace cardgen {

enum class CardKind { IdentityCard, Licence, ChipIdentityCard, CardLicence };
enum class CardSide { Front, Back };
enum class ScanLevel { Clean, Hard };

struct CardRequest {
  CardKind kind = CardKind::IdentityCard;
  CardSide side = CardSide::Front;
  uint64_t seed = 1;  // same seed, same card (front and back of one person)
  ScanLevel level = ScanLevel::Clean;
  int turnDegrees = 0;                          // 0, 90, 180 or 270: the card turned clockwise on the glass
  LayoutFamily family = LayoutFamily::Classic;  // the same seed shows the same person in every family
};

struct GeneratedScan {
  QImage image;                   // RGB32, 300 dpi, card on a dark scanner ground
  std::vector<TruthField> truth;  // result-file lines in order: 9, 12, 7, 11, 8, 6, 10 or 17
  char colourLetter = 0;          // identity cards: 'W' pink, 'M' blue; other cards: 0
};

/// Creates the process's QGuiApplication when there is none, on the
/// offscreen platform unless QT_QPA_PLATFORM names another. Text cannot be
/// drawn without it; GenerateScan calls it.
void EnsureGuiApplication();

/// True for the turns the scanner can give: 0, 90, 180 and 270.
bool IsValidTurn(int degrees);

/// Paints and scans one card side. Throws std::invalid_argument for a turn
/// that IsValidTurn refuses.
GeneratedScan GenerateScan(const CardRequest& request);

/// The truth as a UTF-8 text: one "LABEL / value" line per field, each
/// ended by a line feed.
std::string TruthText(const GeneratedScan& scan);

/// The truth file beside a scan: the path with its extension replaced by
/// ".truth" (".truth" appended when it has none).
std::string TruthPathFor(const std::string& bmpPath);

/// Writes the scan as a 24-bit BMP at 300 dpi to bmpPath and its truth
/// beside it. Each file is written under a temporary name and renamed into
/// place, so a failure leaves neither a partial file nor, when the truth
/// cannot be written, a scan without its truth. On failure returns false
/// and says what failed in *error.
bool WriteScan(const GeneratedScan& scan, const std::string& bmpPath, std::string* error);

}  // namespace cardgen
