#pragma once
// One image through one card reader. The reader works on a private copy of
// the image, named for the side it is to read, in a fresh temporary folder:
// nothing appears beside the input, and only what this read produced is
// reported, never a result file left from an earlier run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "readers/cardread/reader_kinds.h"
#include "readers/shared/machine_readable_zone.h"
#include "readers/shared/machine_readable_zone_cross_check.h"
#include "readers/shared/result_file.h"

// Where the side came from: the command line, the file name's last letter
// ("...F" front, "...B" back), or the card itself (both sides read, the one
// whose values pass more checks kept).
enum class SideSource { kOption, kFileName, kCard };

// A card with values; a card the reader ran on but got no value from; a
// card that could not be read at all (missing file, no engine, ...).
enum class ReadStatus { kRead, kEmpty, kFailed };

struct CardField {
  std::string key;  // the schema's stable key; empty for a label it lacks
  std::u16string label;
  std::u16string value;
  std::optional<bool> check;  // FieldCheck of the value; none when none applies
  // For the chip identity card: the value against the card's zone
  // (zone_agreement.h); none for the zone's own fields and other kinds.
  std::optional<ZoneAgreement> zone = std::nullopt;
};

struct CardReport {
  std::string file;  // the image as given
  const ReaderKind* kind = nullptr;
  bool front = false;
  SideSource sideSource = SideSource::kOption;
  int32_t code = 0;  // the reader's result code
  ReadStatus status = ReadStatus::kFailed;
  std::string message;  // what went wrong, for a card not read
  std::vector<CardField> fields;
  // A chip card back's zone as its result hands it over: set once marked
  // (zone_agreement.h), with `valid` false when the reader found it failing.
  std::optional<MachineReadableZone> zone;
};

struct ReadOptions {
  std::optional<bool> front;  // --front / --back; none: from the name or the card
  std::string outDir;         // --out: where result files are kept; empty: nowhere
};

/// Reads the image at `utf8Path` with `kind`'s reader and the INI argument
/// beside cardread. With `options.outDir` the result file is kept there as
/// "<input stem>.txt".
CardReport ReadCardImage(const ReaderKind& kind, const std::string& utf8Path, const ReadOptions& options);

/// What a reader's result code means, in a few words.
std::string DescribeReaderCode(int32_t code);

/// "LABEL: value" lines, UTF-8, one per field.
std::string ReportAsText(const CardReport& report);
