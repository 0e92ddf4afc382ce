#pragma once
// The readers' result files, written and read in one place: UTF-16LE after
// the byte-order mark FF FE, one "LABEL / value" line per field, each ended
// by CR LF, the lines in the order of the side's schema.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "readers/shared/card_sides.h"

struct ResultLine {
  std::u16string label;  // without the " / " that ends it
  std::u16string value;
};

/// The bytes of a result file holding `values` under the labels of `schema`,
/// in order. Takes the first min(values, schema fields) entries.
std::string EncodeResultFile(const SideSchema& schema, std::span<const std::u16string> values);

/// True when `bytes` start with the byte-order mark FF FE.
bool HasUtf16LeMark(std::string_view bytes);

/// The text of a result file after its byte-order mark; nullopt without the
/// mark. An odd last byte is dropped.
std::optional<std::u16string> DecodeResultText(std::string_view bytes);

/// The lines of `text`, each ended by CR LF, a lone CR or a lone LF; a last
/// line without an end counts, an empty end does not.
std::vector<std::u16string> SplitAtLineEnds(std::u16string_view text);

/// A line cut at its first " / ": the label before, the value after. A line
/// without one is all label with an empty value.
ResultLine SplitResultLine(std::u16string_view line);

/// Every line of a result file's bytes, in order; nullopt without the mark.
std::optional<std::vector<ResultLine>> ParseResultFile(std::string_view bytes);

/// ParseResultFile of the file at `utf8Path`; nullopt when it cannot be read.
std::optional<std::vector<ResultLine>> ReadResultFile(const std::string& utf8Path);

/// The whole lines ("LABEL / value") of the file at `utf8Path` in UTF-8;
/// nullopt when it cannot be read or lacks the mark.
std::optional<std::vector<std::string>> ReadResultFileAsUtf8(const std::string& utf8Path);

/// The value under `label` (compared whole), or nullopt when no line has it.
std::optional<std::u16string> ResultValue(std::span<const ResultLine> lines, std::u16string_view label);
