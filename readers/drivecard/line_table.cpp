#include "readers/drivecard/line_table.h"

#include <algorithm>

#include "readers/shared/char_classes.h"
#include "readers/shared/field_list.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

std::vector<LineInfo> g_aLines;

namespace {

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Number lines worth a stray-full-stop check are at least this long.
constexpr int32_t kMinNumberLineForStopCheck = 12;
constexpr std::size_t kStopSearchWidth = 5;
// A text line this long with this share of digits is a noise line.
constexpr int32_t kMinNoiseLineLength = 21;
constexpr float kNoiseDigitRatio = 0.38f;

char16_t RepairNumberChar(char16_t c, char16_t before, char16_t after) {
  if (c >= u'0' && c <= u'6' && (before == u'(' || after == u')')) return u'B';
  switch (c) {
    case u'A': return u'4';
    case u'I':
    case u'i':
    case u'l':
    case 0x0130: return u'1';
    case u'L':
    case u',': return u'.';
    case u'f':
    case u'o': return u'6';
    case u'D':
    case u'G': return u'0';
    default: return c;
  }
}

// Words for the repairs: runs between blanks, hyphens and slashes, the
// separators of places and dates on a licence.
template <typename Visit>
void ForEachWord(std::u16string_view line, Visit visit) {
  constexpr std::u16string_view kSeparators = u" -/";
  std::size_t start = line.find_first_not_of(kSeparators);
  while (start != std::u16string_view::npos) {
    std::size_t end = line.find_first_of(kSeparators, start);
    if (end == std::u16string_view::npos) end = line.size();
    visit(start, end);
    start = line.find_first_not_of(kSeparators, end);
  }
}

// A letter the number repairs never take for a digit.
bool IsWordOnlyLetter(char16_t c) {
  return IsLetter(c) && RepairNumberChar(c, u' ', u' ') == c && c != u'O' && c != u'B';
}

// A word of letters alone, at least one of them no digit look-alike.
bool IsPlainWord(std::u16string_view word) {
  return std::none_of(word.begin(), word.end(), IsAsciiDigit) &&
         std::any_of(word.begin(), word.end(), IsWordOnlyLetter);
}

// Two digits or more, and at most one character that is none.
bool IsNumberWord(std::u16string_view word) {
  const auto digits = std::count_if(word.begin(), word.end(), IsAsciiDigit);
  return digits >= 2 && static_cast<std::size_t>(digits) + 1 >= word.size();
}

// A line's length as its words make it: runs of blanks count as one, and
// marks standing alone ("-", ".", the remains of specks) not at all, so
// that a long value read with noise beside it is not taken for a noise line.
std::size_t WordsLength(std::u16string_view line) {
  std::size_t length = 0;
  ForEachWord(line, [&](std::size_t start, std::size_t end) {
    const std::u16string_view word = line.substr(start, end - start);
    if (std::none_of(word.begin(), word.end(), IsLetterOrDigit)) return;
    length += (length == 0 ? 0 : 1) + word.size();
  });
  return length;
}

// The engine reads a wide blank between two values now and then as a
// bracket and a letter, or a small letter alone ("344  (o 2308", "194 1602
// o 38"). Such scraps (at most two characters, a small letter or a bracket,
// no digit, no capital; a lone "." or "-" is a separator, not a scrap)
// become blanks when a bracket is among them or when the line holds three numbers
// besides: a lone "l" or "o" beside fewer numbers may be a misread digit and
// is left for the number repairs, as is a bracket beside a digit ("0)").
void BlankGapScraps(std::u16string& line) {
  constexpr std::size_t kLongestScrap = 2;
  constexpr int kNumbersOfARegistryLine = 3;
  struct Word {
    std::size_t start, end;
    bool scrap, bracket, number;
  };
  std::vector<Word> words;
  int numbers = 0;
  ForEachWord(line, [&](std::size_t start, std::size_t end) {
    const std::u16string_view word = std::u16string_view(line).substr(start, end - start);
    const bool digit = std::any_of(word.begin(), word.end(), IsAsciiDigit);
    const bool capital = std::any_of(word.begin(), word.end(), IsCapitalLetter);
    const bool bracket = word.find_first_of(u"()[]{}") != std::u16string_view::npos;
    const bool letter = std::any_of(word.begin(), word.end(), IsLetter);
    Word w{start, end, word.size() <= kLongestScrap && !digit && !capital && (letter || bracket), bracket, digit};
    numbers += w.number ? 1 : 0;
    words.push_back(w);
  });
  for (const Word& w : words) {
    if (w.scrap && (w.bracket || numbers >= kNumbersOfARegistryLine))
      std::fill(line.begin() + static_cast<std::ptrdiff_t>(w.start), line.begin() + static_cast<std::ptrdiff_t>(w.end),
                u' ');
  }
}

// The short lines of `text`, each repaired by its kind, joined with CR LF;
// the table describes them.
std::u16string BuildPreparedText(std::u16string_view text, std::vector<LineInfo>& table) {
  FieldList lines;
  SplitTokens(text, text.size(), u"\r\n", lines);
  std::u16string prepared;
  table.clear();
  for (std::u16string& line : lines) {
    BlankGapScraps(line);
    if (WordsLength(line) >= (HoldsDate(line) ? kLongDateLineLength : kLongLineLength)) continue;
    LineInfo info;
    info.kind = ClassifyLine(line, info.digitRatio);
    info.start = prepared.size();
    info.length = static_cast<int32_t>(line.size());
    if (info.kind == kNumberLine) {
      RepairNumberLine(line);
    } else {
      RepairTextLine(line);
    }
    prepared.append(line).append(u"\r\n");
    table.push_back(info);
  }
  return prepared;
}

// Takes `count` characters out of the text at `position` and moves the
// entries of the lines after it along.
void RemoveFromText(std::u16string& text, std::size_t position, std::size_t count) {
  text.erase(position, count);
  for (LineInfo& line : g_aLines) {
    if (line.start > position) line.start -= count;
  }
}

void RemoveStrayStop(std::u16string& text, LineInfo& line) {
  const std::u16string_view head = LineText(text, line).substr(0, kStopSearchWidth);
  const std::size_t stop = head.find(u'.');
  if (stop == std::u16string_view::npos) return;
  RemoveFromText(text, line.start + stop, 1);
  --line.length;
}

void RemoveNoiseLine(std::u16string& text, std::size_t index) {
  const LineInfo line = g_aLines[index];
  g_aLines.erase(g_aLines.begin() + static_cast<std::ptrdiff_t>(index));
  RemoveFromText(text, line.start, static_cast<std::size_t>(line.length) + 2);
}

}  // namespace

std::u16string_view LineText(std::u16string_view prepared, const LineInfo& line) {
  if (line.start >= prepared.size() || line.length <= 0) return {};
  return prepared.substr(line.start, static_cast<std::size_t>(line.length));
}

int32_t ClassifyLine(std::u16string_view line, float& ratioOut) {
  int32_t digits = 0;
  int32_t others = 0;
  for (char16_t c : line) {
    if (IsAsciiDigit(c)) {
      ++digits;
    } else if (c != u' ' && c != u'.') {
      ++others;
    }
  }
  ratioOut = others == 0 ? 0.0f : static_cast<float>(digits) / static_cast<float>(others);
  return 2 * digits > others ? kNumberLine : kTextLine;
}

void RepairNumberLine(std::u16string& line) {
  const std::u16string read = line;  // neighbours are judged as read
  ForEachWord(read, [&](std::size_t start, std::size_t end) {
    // A place name beside a date ("KIRŞEHİR-16.11.1951") is no misread
    // number: its I would become 1 and come back as a dotted İ.
    if (IsPlainWord(std::u16string_view(read).substr(start, end - start))) return;
    for (std::size_t i = start; i < end; ++i) {
      const char16_t before = i > 0 ? read[i - 1] : u'\0';
      const char16_t after = i + 1 < read.size() ? read[i + 1] : u'\0';
      line[i] = RepairNumberChar(read[i], before, after);
    }
  });
}

void RepairTextLine(std::u16string& line) {
  const std::u16string read = line;
  ForEachWord(read, [&](std::size_t start, std::size_t end) {
    // A number beside a name or a blood group ("ABRH+ 35") keeps its digits.
    const bool number = IsNumberWord(std::u16string_view(read).substr(start, end - start));
    for (std::size_t i = start; i < end; ++i) {
      char16_t& c = line[i];
      if (c == u'3' && !number) {
        c = u'B';
      } else if (c == u'2' && !number) {
        c = u'Z';
      } else if (c == u'"' || c == u'\'') {
        c = u' ';
      }
    }
  });
}

std::u16string& PrepareBackText(std::u16string& text) {
  text = BuildPreparedText(text, g_aLines);
  return text;
}

std::u16string& PrepareFrontText(std::u16string& text) {
  PrepareBackText(text);

  std::size_t numberLine = g_aLines.size();
  std::size_t noiseLine = g_aLines.size();
  for (std::size_t i = 0; i < g_aLines.size(); ++i) {
    const LineInfo& line = g_aLines[i];
    if (line.kind == kNumberLine && line.length >= kMinNumberLineForStopCheck) numberLine = i;
    if (line.kind != kNumberLine && line.length >= kMinNoiseLineLength && line.digitRatio > kNoiseDigitRatio) {
      noiseLine = i;
    }
  }
  if (numberLine < g_aLines.size()) RemoveStrayStop(text, g_aLines[numberLine]);
  if (noiseLine + 1 < g_aLines.size()) RemoveNoiseLine(text, noiseLine);
  return text;
}
