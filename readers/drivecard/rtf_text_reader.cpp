#include "readers/drivecard/rtf_text_reader.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/files.h"
#include "platform/text.h"

namespace {

bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }

int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parameters beyond this are no real measure; they saturate rather than
// overflow.
constexpr int64_t kParameterCap = int64_t{1} << 40;

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t kJapaneseLanguage = 1041;

}  // namespace

int CRtfTextReader::ParseFile(const char16_t* path) {
  if (path == nullptr) return kCannotOpen;
  const std::optional<std::string> bytes = platform::ReadWholeFile(platform::ToUtf8(platform::WideView(path)));
  if (!bytes) return kCannotOpen;
  return ParseText(*bytes);
}

int CRtfTextReader::ParseText(std::string_view document) {
  Reset(document);
  for (;;) {
    const int c = Next();
    if (c == kEnd) return savedStates_.empty() ? kOk : kGroupLeftOpen;
    if (state_.input == Input::kBinary) {
      ReadBinaryByte(c);
      continue;
    }
    int result = kOk;
    switch (c) {
      case '{': result = OpenGroup(); break;
      case '}': result = CloseGroup(); break;
      case '\\': result = ReadControl(); break;
      case '\r':
      case '\n': break;
      default: AppendBody(c); break;
    }
    if (result != kOk) return result;
  }
}

void CRtfTextReader::Reset(std::string_view document) {
  input_ = document;
  position_ = 0;
  state_ = GroupState{};
  savedStates_.clear();
  binaryRemaining_ = 0;
  skipUnknownDestination_ = false;
  lastParameter_ = 0;
  narrowText_.clear();
  wideText_.clear();
  fontSizeRuns_.clear();
  hasJapaneseLanguage_ = false;
}

int CRtfTextReader::Next() {
  if (position_ >= input_.size()) return kEnd;
  return static_cast<unsigned char>(input_[position_++]);
}

void CRtfTextReader::PutBack(int c) {
  if (c != kEnd && position_ > 0) --position_;
}

int CRtfTextReader::OpenGroup() {
  if (savedStates_.size() >= kMaxGroupDepth) return kGroupTooDeep;
  savedStates_.push_back(state_);
  return kOk;
}

int CRtfTextReader::CloseGroup() {
  if (savedStates_.empty()) return kUnopenedGroupClosed;
  state_ = savedStates_.back();
  savedStates_.pop_back();
  return kOk;
}

void CRtfTextReader::ReadBinaryByte(int c) {
  if (!Skipping()) Append(c, true);
  if (--binaryRemaining_ <= 0) state_.input = Input::kNormal;
}

// After a backslash: a hex character, a control symbol or a control word.
int CRtfTextReader::ReadControl() {
  const int first = Next();
  if (first == kEnd) return kEndOfFileInKeyword;
  if (first == '\'') {
    ReadHexCharacter();
    return kOk;
  }
  ControlWord word;
  if (!IsAsciiLetter(first)) {
    // A NUL symbol compares as the empty control word, as a C string would.
    if (first != 0) word.keyword.assign(1, static_cast<char>(first));
    return Translate(word);
  }
  const int result = ReadControlWord(first, word);
  if (result != kOk) return result;

  if (word.hasParameter) lastParameter_ = word.parameter;
  if (word.keyword == "u" && word.hasParameter) {
    AppendWideOnly(static_cast<uint16_t>(word.parameter));
    return kOk;
  }
  if (word.keyword == "fs") {
    RecordFontSize(lastParameter_);
    return kOk;
  }
  if (word.keyword == "lang" || word.keyword == "langfe") {
    if (word.hasParameter && word.parameter == kJapaneseLanguage) hasJapaneseLanguage_ = true;
    return kOk;
  }
  return Translate(word);
}

// "\'hh": the character whose code the two hex digits give. A "?" stands
// for a character the writer could not encode and is left out.
void CRtfTextReader::ReadHexCharacter() {
  int value = 0;
  int c = Next();
  for (int digits = 0; digits < 2 && HexValue(c) >= 0; ++digits) {
    value = value * 16 + HexValue(c);
    c = Next();
  }
  if (value != '?') {
    AppendBody(value);
    if (c != ' ') PutBack(c);
  } else if (c == ' ') {
    AppendBody(' ');
  } else {
    PutBack(c);
  }
}

// Letters, then an optional "-" and digits; the byte that ends the word is
// put back unless it is the space that delimits it (after "\uN" it is the
// fallback character and always put back).
int CRtfTextReader::ReadControlWord(int first, ControlWord& word) {
  int c = first;
  for (; IsAsciiLetter(c); c = Next()) {
    if (word.keyword.size() < kMaxKeywordLetters) {
      word.keyword.push_back(static_cast<char>(c));
    } else {
      word.tooLong = true;
    }
  }
  bool negative = false;
  if (c == '-') {
    negative = true;
    c = Next();
    if (c == kEnd) return kEndOfFileInKeyword;
  }
  std::size_t digits = 0;
  for (; IsAsciiDigit(c); c = Next(), ++digits) {
    word.hasParameter = true;
    if (digits < kMaxParameterDigits) word.magnitude = std::min(word.magnitude * 10 + (c - '0'), kParameterCap);
  }
  word.parameter = ClampToInt32(negative ? -word.magnitude : word.magnitude);

  const bool unicodeCharacter = word.keyword == "u" && word.hasParameter;
  if (unicodeCharacter || c != ' ') PutBack(c);
  return kOk;
}

int CRtfTextReader::Translate(const ControlWord& word) {
  const RtfKeyword* row = word.tooLong ? nullptr : FindRtfKeyword(word.keyword.c_str());
  if (row == nullptr) {
    if (skipUnknownDestination_) state_.destination = Destination::kSkip;
    skipUnknownDestination_ = false;
    return kOk;
  }
  skipUnknownDestination_ = false;
  switch (row->kind) {
    case RtfKeywordKind::kChar: AppendBody(row->index); return kOk;
    case RtfKeywordKind::kDestination: state_.destination = Destination::kSkip; return kOk;
    case RtfKeywordKind::kProperty: return Skipping() ? kOk : ApplyProperty(*row, word);
    case RtfKeywordKind::kSpecial: return ApplySpecial(*row, word);
  }
  return kBadTableEntry;
}

int CRtfTextReader::ApplyProperty(const RtfKeyword& row, const ControlWord& word) {
  const int32_t value = (row.alwaysDefault || !word.hasParameter) ? row.defaultValue : word.parameter;
  switch (static_cast<RtfProperty>(row.index)) {
    case RtfProperty::kBold: state_.character.bold = value; break;
    case RtfProperty::kUnderline: state_.character.underline = value; break;
    case RtfProperty::kItalic: state_.character.italic = value; break;
    case RtfProperty::kLeftIndent: state_.paragraph.leftIndent = value; break;
    case RtfProperty::kRightIndent: state_.paragraph.rightIndent = value; break;
    case RtfProperty::kFirstIndent: state_.paragraph.firstIndent = value; break;
    case RtfProperty::kJustification: state_.paragraph.justification = value; break;
    case RtfProperty::kColumns: state_.section.columns = value; break;
    case RtfProperty::kSectionBreak: state_.section.sectionBreak = value; break;
    case RtfProperty::kPageNumberX: state_.section.pageNumberX = value; break;
    case RtfProperty::kPageNumberY: state_.section.pageNumberY = value; break;
    case RtfProperty::kPageNumberFormat: state_.section.pageNumberFormat = value; break;
    case RtfProperty::kPageWidth: state_.document.pageWidth = value; break;
    case RtfProperty::kPageHeight: state_.document.pageHeight = value; break;
    case RtfProperty::kMarginLeft: state_.document.marginLeft = value; break;
    case RtfProperty::kMarginRight: state_.document.marginRight = value; break;
    case RtfProperty::kMarginTop: state_.document.marginTop = value; break;
    case RtfProperty::kMarginBottom: state_.document.marginBottom = value; break;
    case RtfProperty::kPageNumberStart: state_.document.pageNumberStart = value; break;
    case RtfProperty::kFacingPages: state_.document.facingPages = value; break;
    case RtfProperty::kLandscape: state_.document.landscape = value; break;
    default: return kBadTableEntry;
  }
  return kOk;
}

int CRtfTextReader::ApplySpecial(const RtfKeyword& row, const ControlWord& word) {
  switch (static_cast<RtfSpecial>(row.index)) {
    case RtfSpecial::kBinary:
      // Binary data is passed over in a skipped destination too. "\bin0"
      // announces no data at all.
      if (word.magnitude > 0) {
        state_.input = Input::kBinary;
        binaryRemaining_ = word.magnitude;
      }
      return kOk;
    case RtfSpecial::kSkipUnknownDestination:
      if (!Skipping()) skipUnknownDestination_ = true;
      return kOk;
    case RtfSpecial::kHexCharacter: return kOk;  // read before any table look-up
  }
  return kBadTableEntry;
}

void CRtfTextReader::RecordFontSize(int32_t size) {
  const std::size_t position = wideText_.size();
  if (!fontSizeRuns_.empty() && fontSizeRuns_.back().position == position) {
    fontSizeRuns_.back().size = size;
  } else {
    fontSizeRuns_.push_back({position, size});
  }
}

void CRtfTextReader::AppendBody(int c) {
  if (!Skipping()) Append(c, true);
}

void CRtfTextReader::AppendWideOnly(int c) {
  if (!Skipping()) Append(c, false);
}

void CRtfTextReader::Append(int c, bool narrowToo) {
  if (c <= 0) return;
  if (c == '\n') Append('\r', narrowToo);
  if (narrowToo) narrowText_.push_back(static_cast<char>(c));
  wideText_.push_back(static_cast<char16_t>(c));
}
