#pragma once
// One image through one card reader, and the two ways cardread prints it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "readers/cardread/reader_kinds.h"
#include "readers/shared/result_file.h"

struct CardReport {
  std::string file;                 // the image as given
  bool front = false;               // the side the reader takes it for
  int32_t code = 0;                 // the reader's result code
  std::vector<ResultLine> fields;
  std::optional<bool> numberValid;  // check digits of kind.checkedLabel; none when absent
  bool succeeded() const { return code == 1; }
};

/// Runs `kind`'s reader on the image at `utf8Path` with the INI argument
/// beside cardread, and reads its result file back when it wrote one.
CardReport ReadCardImage(const ReaderKind& kind, const std::string& utf8Path);

/// What a reader's result code means, in a few words.
std::string DescribeReaderCode(int32_t code);

/// "LABEL: value" lines, UTF-8, one per field.
std::string ReportAsText(const CardReport& report);

/// A JSON array of one object per report: file, side ("front"/"back"),
/// code, fields (label to value) and numberValid (true, false or null).
std::string ReportsAsJson(const std::vector<CardReport>& reports);
