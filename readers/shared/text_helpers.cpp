#include "readers/shared/text_helpers.h"

#include <algorithm>

#include "readers/shared/char_classes.h"

namespace {

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

char16_t CleanUnit(char16_t c) {
  if (IsLineBreak(c)) return c;
  if (!IsVisible(c)) c = u' ';
  if (!IsLetterOrDigit(c) && c != u'.' && c != u'-' && c != u'+' && c != u'/') c = u' ';
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return c;
}

// The Turkish capitals that a Windows-1254 reading of the text turns into
// their Latin-1 neighbours, and the dotted small i that stands for an L.
char16_t RepairCodePageLetter(char16_t c) {
  switch (c) {
    case 0x00DD: return 0x0130;
    case 0x00DE: return 0x015E;
    case 0x00D0: return 0x011E;
    case 0x00EE: return u'L';
    default: return c;
  }
}

int CountLettersAndDigits(std::u16string_view line) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), IsLetterOrDigit));
}

}  // namespace

void SplitCleanLines(std::u16string_view text, std::size_t n, FieldList& lines, int minAlnum) {
  std::u16string copy(n, u' ');
  std::copy_n(text.begin(), std::min(n, text.size()), copy.begin());
  for (char16_t& c : copy) c = RepairCodePageLetter(CleanUnit(c));

  lines.clear();
  FieldList pieces;
  SplitTokens(copy, copy.size(), u"\r\n", pieces);
  for (std::u16string& piece : pieces) {
    if (CountLettersAndDigits(piece) >= minAlnum) lines.push_back(std::move(piece));
  }
}

void SplitTokens(std::u16string_view text, std::size_t n, std::u16string_view delimiters, FieldList& tokens) {
  text = text.substr(0, std::min(n, text.size()));
  std::size_t start = text.find_first_not_of(delimiters);
  while (start != std::u16string_view::npos) {
    std::size_t end = text.find_first_of(delimiters, start);
    tokens.emplace_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) break;
    start = text.find_first_not_of(delimiters, end);
  }
}

FieldList WordsOf(std::u16string_view line) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  return words;
}

FieldList TrimmedLines(std::u16string_view text) {
  FieldList pieces;
  SplitTokens(text, text.size(), u"\r\n", pieces);
  FieldList lines;
  for (std::u16string& piece : pieces) {
    TrimRight(TrimLeft(piece));
    if (piece.find_first_not_of(u' ') != std::u16string::npos) lines.push_back(std::move(piece));
  }
  return lines;
}

bool IsCapitalWord(std::u16string_view word) {
  return word.size() >= 2 && std::all_of(word.begin(), word.end(), IsCapitalLetter);
}

std::u16string& TrimLeft(std::u16string& value) {
  std::size_t first = value.find_first_not_of(u' ');
  if (first != std::u16string::npos) value.erase(0, first);
  return value;
}

std::u16string& TrimRight(std::u16string& value) {
  std::size_t last = value.find_last_not_of(u' ');
  if (last != std::u16string::npos) value.erase(last + 1);
  return value;
}

std::u16string& TrimValueBlanks(std::u16string& value) {
  const std::size_t first = value.find_first_not_of(u' ');
  if (first == std::u16string::npos) {
    value.clear();
    return value;
  }
  value.erase(value.find_last_not_of(u' ') + 1);
  value.erase(0, first);
  return value;
}

std::u16string& CollapseBlankRuns(std::u16string& text) {
  const auto end = std::unique(text.begin(), text.end(), [](char16_t a, char16_t b) { return a == u' ' && b == u' '; });
  text.erase(end, text.end());
  return text;
}

bool IsLabelWord(std::u16string_view word) {
  constexpr std::u16string_view kDistinctSmallLetters = u"abdefghilmnqrty\u011f\u0131";
  constexpr long kSmallLettersOfALabel = 2;
  return std::count_if(word.begin(), word.end(), [&](char16_t c) {
           return kDistinctSmallLetters.find(c) != std::u16string_view::npos;
         }) >= kSmallLettersOfALabel;
}

bool IsGapScrap(std::u16string_view word) {
  constexpr std::size_t kLongestGapScrap = 3;
  return !word.empty() && word.size() <= kLongestGapScrap && word.find_first_not_of(u"Oo") == std::u16string_view::npos;
}

namespace {

std::u16string WithoutStrayWords(std::u16string_view line, bool (*stray)(std::u16string_view word)) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  if (words.size() < 2 || std::none_of(words.begin(), words.end(), [&](const std::u16string& w) { return stray(w); }))
    return std::u16string(line);
  std::erase_if(words, [&](const std::u16string& word) { return stray(word); });
  return JoinWords(words.begin(), words.end());
}

}  // namespace

bool IsLabelPrint(std::u16string_view word) {
  const auto letters = std::count_if(word.begin(), word.end(), IsLetter);
  const auto small = std::count_if(word.begin(), word.end(), IsSmallLetter);
  return letters >= 2 && small * 2 >= letters;
}

bool IsValueWord(std::u16string_view word) {
  const auto capitals = std::count_if(word.begin(), word.end(), IsCapitalLetter);
  const auto digits = std::count_if(word.begin(), word.end(), IsDigit);
  return !IsLabelPrint(word) && (capitals >= 2 || digits > 0);
}

namespace {

}  // namespace

std::u16string& RewriteLines(std::u16string& text, const std::function<std::u16string(std::u16string_view)>& rewrite) {
  std::u16string rewritten;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    rewritten += rewrite(std::u16string_view(text).substr(start, end - start));
    if (end == text.size()) break;
    rewritten.push_back(text[end]);
    start = end + 1;
  }
  text = std::move(rewritten);
  return text;
}

// Label print of three letters or more: a damaged "RH" of a blood group
// ("Rh", "ht") is two letters, and stays for the rules that mend it.
bool IsLongLabelPrint(std::u16string_view word) {
  constexpr long kShortestLabelPrint = 3;
  return IsLabelPrint(word) && std::count_if(word.begin(), word.end(), IsLetter) >= kShortestLabelPrint;
}

std::u16string& RemoveLabelPrintBesideValues(std::u16string& text) {
  return RewriteLines(text, [](std::u16string_view line) {
    FieldList words;
    SplitTokens(line, line.size(), u" ", words);
    const bool holdsValue = std::any_of(words.begin(), words.end(), [](const std::u16string& w) { return IsValueWord(w); });
    const bool holdsLabelPrint =
        std::any_of(words.begin(), words.end(), [](const std::u16string& w) { return IsLongLabelPrint(w); });
    if (!holdsValue || !holdsLabelPrint) return std::u16string(line);
    std::erase_if(words, [](const std::u16string& word) { return IsLongLabelPrint(word); });
    return JoinWords(words.begin(), words.end());
  });
}

std::u16string& RemoveStrayWords(std::u16string& text, bool (*stray)(std::u16string_view word)) {
  return RewriteLines(text, [stray](std::u16string_view line) { return WithoutStrayWords(line, stray); });
}

namespace {

bool HoldsCapitalRun(std::u16string_view line) {
  constexpr int kValueCapitals = 3;
  int run = 0;
  for (char16_t c : line) {
    run = IsCapitalLetter(c) ? run + 1 : 0;
    if (run == kValueCapitals) return true;
  }
  return false;
}

}  // namespace

bool IsLoneNumberLine(std::u16string_view line) {
  const FieldList words = WordsOf(line);
  return words.size() == 1 && std::all_of(words[0].begin(), words[0].end(), IsDigit);
}

bool IsScrapLine(std::u16string_view line) {
  constexpr int kFewestSigns = 2;
  if (CountLettersAndDigits(line) < kFewestSigns) return true;
  if (std::any_of(line.begin(), line.end(), IsDigit)) return false;
  // A value beside its label ("soyadı ACAR") is no label line; without
  // one, a label read half in capitals ("BugA.") is.
  if (HoldsCapitalRun(line)) return false;
  const auto small = std::count_if(line.begin(), line.end(), IsSmallLetter);
  return small > 0 && small >= std::count_if(line.begin(), line.end(), IsCapitalLetter);
}

std::u16string& DropScrapLines(std::u16string& text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    lines.push_back(std::u16string_view(text).substr(start, end - start));
    start = end + 1;
  }
  std::u16string kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool inNumberRun = (i > 0 && IsLoneNumberLine(lines[i - 1])) ||
                             (i + 1 < lines.size() && IsLoneNumberLine(lines[i + 1]));
    if (IsScrapLine(lines[i]) && !(IsLoneNumberLine(lines[i]) && inNumberRun)) continue;
    const bool lastLine = i + 1 == lines.size() && text.back() != u'\n';
    kept.append(lines[i]).append(lastLine ? u"" : u"\n");
  }
  text = std::move(kept);
  return text;
}
