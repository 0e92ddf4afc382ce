#pragma once
// Reading back a reader's result file: UTF-16LE with the byte-order mark,
// one "LABEL / value" line per field, each ended by CR LF.
#include <optional>
#include <string>
#include <vector>

struct LabelledValue {
  std::u16string label;  // without the closing " / "
  std::u16string value;
};

/// The lines of the result file at `utf8Path` in order; a line without
/// " / " gives the whole line as its label and an empty value. nullopt when
/// the file cannot be read or lacks the byte-order mark FF FE.
std::optional<std::vector<LabelledValue>> ReadResultFile(const std::string& utf8Path);
