#pragma once
// The control words the RTF plain-text reader knows, and what each does.
#include <cstddef>
#include <span>

// What a known control word does to the reader.
enum class RtfKeywordKind {
  kChar,         // appends the row's character to the text
  kDestination,  // the group it opens holds no body text: skipped
  kProperty,     // changes a character, paragraph, section or document property
  kSpecial,      // binary data, "skip if unknown" or a hex character
};

// Which property a kProperty row sets.
enum class RtfProperty {
  kBold,
  kUnderline,
  kItalic,
  kLeftIndent,
  kRightIndent,
  kFirstIndent,
  kJustification,
  kColumns,
  kSectionBreak,
  kPageNumberX,
  kPageNumberY,
  kPageNumberFormat,
  kPageWidth,
  kPageHeight,
  kMarginLeft,
  kMarginRight,
  kMarginTop,
  kMarginBottom,
  kPageNumberStart,
  kFacingPages,
  kLandscape,
};

// Which action a kSpecial row starts.
enum class RtfSpecial { kBinary, kSkipUnknownDestination, kHexCharacter };

// Values of the enumerated properties (section break, page number format,
// justification), as a property row's default.
enum RtfPropertyValue {
  kSectionBreakNone = 0,
  kSectionBreakColumn,
  kSectionBreakEven,
  kSectionBreakOdd,
  kSectionBreakPage,
  kPageNumberDecimal = 0,
  kPageNumberUpperRoman,
  kPageNumberLowerRoman,
  kPageNumberUpperLetter,
  kPageNumberLowerLetter,
  kJustifyLeft = 0,
  kJustifyRight,
  kJustifyCentre,
  kJustifyFull,
};

// One row: the control word (matched exactly, case-sensitive), the value a
// property takes without a parameter or always when `alwaysDefault` is set,
// the kind, and the kind's index (a character code, an RtfProperty or an
// RtfSpecial; unused for destinations).
struct RtfKeyword {
  const char* keyword;
  int defaultValue;
  bool alwaysDefault;
  RtfKeywordKind kind;
  int index;
};

// The 81 rows, searched in order.
std::span<const RtfKeyword> RtfKeywordTable();

// The first row whose keyword equals `keyword`, or null.
const RtfKeyword* FindRtfKeyword(const char* keyword);
