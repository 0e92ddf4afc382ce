#include "readers/cardlicence/category_table.h"

#include <algorithm>
#include <optional>

#include "readers/shared/card_sides.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/licence_categories.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

struct TableLine {
  std::optional<std::size_t> row;  // the category read at the line's start
  std::u16string value;            // dates and codes, or empty
};

// A digit of a code as the engine may read it.
char16_t CodeDigit(char16_t c) {
  switch (c) {
    case u'O': case u'o': return u'0';
    case u'l': case u'L': case u'I': case u'|': return u'1';
    default: return c;
  }
}

// A restriction code as printed: two digits, or two with a sub-code
// ("01.06"); the engine's look-alike letters for digits mended, as codes
// hold digits only.
std::u16string CodeAsPrinted(std::u16string_view word) {
  std::u16string code;
  for (char16_t c : word) code.push_back(CodeDigit(c));
  while (!code.empty() && (code.back() == u'.' || code.back() == u',')) code.pop_back();
  const bool twoDigits = code.size() >= 2 && IsDigit(code[0]) && IsDigit(code[1]);
  if (twoDigits && code.size() == 2) return code;
  if (twoDigits && code.size() == 5 && code[2] == u'.' && IsDigit(code[3]) && IsDigit(code[4])) return code;
  return {};
}

// The two dates of a row and the codes after them, or empty.
std::u16string RowValue(std::u16string_view rest) {
  const auto first = FindCheckedDate(rest);
  if (!first) return {};
  rest.remove_prefix(first->start + first->length);
  const auto second = FindCheckedDate(rest);
  if (!second) return {};
  std::u16string value = first->date + u" " + second->date;
  for (const std::u16string& word : WordsOf(rest.substr(second->start + second->length))) {
    if (std::u16string code = CodeAsPrinted(word); !code.empty()) value += u" " + code;
  }
  return value;
}

TableLine ReadTableLine(std::u16string_view line) {
  const FieldList words = WordsOf(line);
  TableLine read;
  if (words.empty()) return read;
  std::size_t nameLength = 0;
  // a speck beside the name reads as a mark ("D.")
  std::u16string_view first = words[0];
  while (!first.empty() && (first.back() == u'.' || first.back() == u',' || first.back() == u':')) first.remove_suffix(1);
  if (const std::u16string name = CategoryAsPrinted(first); !name.empty()) {
    read.row = CardLicenceCategoryRow(name);
    nameLength = line.find(words[0]) + words[0].size();
  }
  read.value = RowValue(line.substr(nameLength));
  return read;
}

}  // namespace

FieldList BackFieldsFromText(std::u16string_view text, const std::optional<std::vector<std::size_t>>& heldRows) {
  FieldList fields(kCardBackFieldCount);
  std::vector<TableLine> lines;
  for (const std::u16string& line : TrimmedLines(text)) lines.push_back(ReadTableLine(line));
  const auto dated = [](const TableLine& line) { return !line.value.empty(); };
  const auto datedWithName = [](const TableLine& line) { return !line.value.empty() && line.row.has_value(); };
  const bool namesRead = std::any_of(lines.begin(), lines.end(), datedWithName);
  if (!namesRead && heldRows &&
      static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), dated)) == heldRows->size()) {
    std::size_t next = 0;
    for (const TableLine& line : lines)
      if (dated(line)) fields[(*heldRows)[next++]] = line.value;
    return fields;
  }
  std::optional<std::size_t> lastRow;
  for (const TableLine& read : lines) {
    std::optional<std::size_t> row = read.row;
    if (!row && !read.value.empty() && lastRow && *lastRow + 1 < kCardBackFieldCount) row = *lastRow + 1;
    if (!row) continue;
    lastRow = row;
    if (!read.value.empty() && fields[*row].empty()) fields[*row] = read.value;
  }
  return fields;
}

int CategoryNamesRead(std::u16string_view text) {
  int count = 0;
  for (const std::u16string& line : TrimmedLines(text)) count += ReadTableLine(line).row.has_value() ? 1 : 0;
  return count;
}
