#include "platform/profile.h"

#include <ini.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {

namespace {

// Longest line handed to inih. Longer lines are cut here rather than left
// to inih, which would read the rest of an over-long line as a line of its
// own (and so could find a key inside a value).
#ifdef SCANDESK_INIH_RUNTIME_OPTIONS
constexpr int kInihLineBuffer = 65536;
#else
constexpr int kInihLineBuffer = INI_MAX_LINE;
#endif
constexpr std::size_t kLongestLine = kInihLineBuffer - 3;  // room for CR, LF, NUL

// inih options where this inih lets them be set at run time: a heap line
// buffer large enough for any line we pass. Comment and continuation-line
// rules need no option; the lines are prepared so that inih never applies
// them (see PrepareForInih).
void ConfigureInihOnce() {
#ifdef SCANDESK_INIH_RUNTIME_OPTIONS
  static std::once_flag once;
  std::call_once(once, [] {
    ini_use_stack = false;
    ini_initial_alloc = kInihLineBuffer;
    ini_max_line = kInihLineBuffer;
  });
#endif
}

// --- Decoding: every file becomes UTF-8 before inih sees it. ---

// UTF-16 with either byte-order mark, UTF-8 with or without one; a file
// without a mark that is not UTF-8 is taken as Windows-1254, the code page
// such files were written in.
std::string DecodeProfileFile(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return ToUtf8(FromUtf16LeBytes(bytes.substr(2)));
  if (bytes.starts_with("\xFE\xFF")) return ToUtf8(FromUtf16BeBytes(bytes.substr(2)));
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return ToUtf8(FromCp1254(bytes));
}

// --- Preparing lines: the profile API's line rules, in a form inih reads. ---
//
// inih knows ';' and '#' comments, inline comments, ':' as a separator and
// indented continuation lines; the profile API knows none of these except a
// leading ';'. Characters that inih would treat specially are escaped as
// ESC + letter and restored in the handler; each section header carries its
// ordinal so that the handler can tell a repeated section from the first.

constexpr char kEscape = '\x1B';
constexpr std::string_view kSpecial = ":;#[]\x1B";
constexpr std::string_view kSpecialCode = "abcdef";
constexpr char kOrdinalMark = '\x1F';

std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    const std::size_t special = kSpecial.find(c);
    if (special == std::string_view::npos) {
      escaped += c;
    } else {
      escaped += kEscape;
      escaped += kSpecialCode[special];
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t code =
        text[i] == kEscape && i + 1 < text.size() ? kSpecialCode.find(text[i + 1]) : std::string_view::npos;
    if (code == std::string_view::npos) {
      plain += text[i];
    } else {
      plain += kSpecial[code];
      ++i;
    }
  }
  return plain;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// One line of the file as inih should see it.
std::string PrepareLine(std::string_view line, int& sectionOrdinal) {
  line = TrimLeft(line);
  if (line.empty() || line.front() == ';') return std::string(line);
  const std::size_t closing = line.rfind(']');
  if (line.front() == '[' && closing != std::string_view::npos) {
    return "[" + std::to_string(sectionOrdinal++) + kOrdinalMark + Escape(line.substr(1, closing - 1)) + "]";
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return Escape(line);  // no value: never found
  return Escape(line.substr(0, equals)) + "=" + Escape(line.substr(equals + 1));
}

// Lines end at CR LF, LF or CR. NUL characters are dropped (they would end
// the text for inih).
std::string PrepareForInih(std::string_view text) {
  std::string prepared;
  prepared.reserve(text.size() + text.size() / 8);
  int sectionOrdinal = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string line = PrepareLine(text.substr(start, end - start), sectionOrdinal);
    std::erase(line, '\0');
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    prepared += line;
    prepared += '\n';
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return prepared;
}

// --- Looking a key up. ---

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

struct Lookup {
  std::string section;
  std::string key;
  int matchedOrdinal = -1;  // the first section of that name; later ones are not read
  std::optional<std::string> value;
};

int OnKey(void* user, const char* section, const char* name, const char* value) {
  auto& lookup = *static_cast<Lookup*>(user);
  if (lookup.value || !value) return 1;
  const std::string_view header(section);
  const std::size_t mark = header.find(kOrdinalMark);
  if (mark == std::string_view::npos) return 1;  // before any section: not reachable
  const int ordinal = std::atoi(std::string(header.substr(0, mark)).c_str());
  if (!EqualIgnoringAsciiCase(Unescape(header.substr(mark + 1)), lookup.section)) return 1;
  if (lookup.matchedOrdinal < 0) lookup.matchedOrdinal = ordinal;
  if (ordinal != lookup.matchedOrdinal) return 1;
  if (EqualIgnoringAsciiCase(Unescape(name), lookup.key)) lookup.value = Unescape(value);
  return 1;
}

// The raw value of the key (blanks trimmed by inih), or nullopt.
std::optional<std::string> FindValue(const std::string& iniPath, std::u16string_view section, std::u16string_view key) {
  const std::optional<std::string> bytes = ReadWholeFile(iniPath);
  if (!bytes) return std::nullopt;
  ConfigureInihOnce();
  const std::string prepared = PrepareForInih(DecodeProfileFile(*bytes));
  Lookup lookup;
  lookup.section = ToUtf8(section);
  lookup.key = ToUtf8(key);
  ini_parse_string(prepared.c_str(), OnKey, &lookup);  // odd lines are skipped, not fatal
  return lookup.value;
}

std::string_view WithoutEnclosingQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The Windows integer reader: blanks, an optional sign, decimal digits up to
// the first other character. Out-of-range values saturate.
int32_t ParseProfileInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), int64_t{INT32_MAX} + 1);
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  return static_cast<int32_t>(std::clamp<int64_t>(signedValue, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t GetProfileInt(const std::string& iniPath, std::u16string_view section, std::u16string_view key,
                      int32_t defaultValue) {
  const std::optional<std::string> value = FindValue(iniPath, section, key);
  if (!value) return defaultValue;
  const std::string_view text = WithoutEnclosingQuotes(*value);
  if (text.empty()) return defaultValue;
  return ParseProfileInteger(text);
}

std::u16string GetProfileString(const std::string& iniPath, std::u16string_view section, std::u16string_view key,
                                std::u16string_view defaultValue, std::size_t maxUnits) {
  if (maxUnits == 0) return {};
  const std::optional<std::string> value = FindValue(iniPath, section, key);
  std::u16string text = value ? FromUtf8(WithoutEnclosingQuotes(*value)) : std::u16string(defaultValue);
  if (text.size() > maxUnits - 1) {
    text.resize(maxUnits - 1);
    // Never end on half a surrogate pair.
    if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();
  }
  return text;
}

}  // namespace platform
