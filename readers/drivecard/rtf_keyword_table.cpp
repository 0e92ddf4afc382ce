#include "readers/drivecard/rtf_keyword_table.h"

#include <array>
#include <cstring>

namespace {

using K = RtfKeywordKind;
using P = RtfProperty;

constexpr int Prop(P p) { return static_cast<int>(p); }
constexpr int SpecialCode(RtfSpecial s) { return static_cast<int>(s); }

// Defaults are the customary RTF ones (a page of 12240 x 15480 twips,
// margins of 1800 and 1440), so documents read the way their writers expect.
constexpr std::array<RtfKeyword, 81> kTable = {{
    {"b", 1, false, K::kProperty, Prop(P::kBold)},
    {"u", 1, false, K::kProperty, Prop(P::kUnderline)},
    {"i", 1, false, K::kProperty, Prop(P::kItalic)},
    {"li", 0, false, K::kProperty, Prop(P::kLeftIndent)},
    {"ri", 0, false, K::kProperty, Prop(P::kRightIndent)},
    {"fi", 0, false, K::kProperty, Prop(P::kFirstIndent)},
    {"cols", 1, false, K::kProperty, Prop(P::kColumns)},
    {"sbknone", kSectionBreakNone, true, K::kProperty, Prop(P::kSectionBreak)},
    {"sbkcol", kSectionBreakColumn, true, K::kProperty, Prop(P::kSectionBreak)},
    {"sbkeven", kSectionBreakEven, true, K::kProperty, Prop(P::kSectionBreak)},
    {"sbkodd", kSectionBreakOdd, true, K::kProperty, Prop(P::kSectionBreak)},
    {"sbkpage", kSectionBreakPage, true, K::kProperty, Prop(P::kSectionBreak)},
    {"pgnx", 0, false, K::kProperty, Prop(P::kPageNumberX)},
    {"pgny", 0, false, K::kProperty, Prop(P::kPageNumberY)},
    {"pgndec", kPageNumberDecimal, true, K::kProperty, Prop(P::kPageNumberFormat)},
    {"pgnucrm", kPageNumberUpperRoman, true, K::kProperty, Prop(P::kPageNumberFormat)},
    {"pgnlcrm", kPageNumberLowerRoman, true, K::kProperty, Prop(P::kPageNumberFormat)},
    {"pgnucltr", kPageNumberUpperLetter, true, K::kProperty, Prop(P::kPageNumberFormat)},
    {"pgnlcltr", kPageNumberLowerLetter, true, K::kProperty, Prop(P::kPageNumberFormat)},
    {"qc", kJustifyCentre, true, K::kProperty, Prop(P::kJustification)},
    {"ql", kJustifyLeft, true, K::kProperty, Prop(P::kJustification)},
    {"qr", kJustifyRight, true, K::kProperty, Prop(P::kJustification)},
    {"qj", kJustifyFull, true, K::kProperty, Prop(P::kJustification)},
    {"paperw", 12240, false, K::kProperty, Prop(P::kPageWidth)},
    {"paperh", 15480, false, K::kProperty, Prop(P::kPageHeight)},
    {"margl", 1800, false, K::kProperty, Prop(P::kMarginLeft)},
    {"margr", 1800, false, K::kProperty, Prop(P::kMarginRight)},
    {"margt", 1440, false, K::kProperty, Prop(P::kMarginTop)},
    {"margb", 1440, false, K::kProperty, Prop(P::kMarginBottom)},
    {"pgnstart", 1, true, K::kProperty, Prop(P::kPageNumberStart)},
    {"facingp", 1, true, K::kProperty, Prop(P::kFacingPages)},
    {"landscape", 1, true, K::kProperty, Prop(P::kLandscape)},
    {"par", 0, false, K::kChar, 0x0A},
    {"line", 0, false, K::kChar, 0x0A},
    // A backslash before a NUL byte reads as an empty control word.
    {"", 0, false, K::kChar, 0x0A},
    {"", 0, false, K::kChar, 0x0A},
    {"tab", 0, false, K::kChar, 0x09},
    {"ldblquote", 0, false, K::kChar, '"'},
    {"rdblquote", 0, false, K::kChar, '"'},
    {"bin", 0, false, K::kSpecial, SpecialCode(RtfSpecial::kBinary)},
    {"*", 0, false, K::kSpecial, SpecialCode(RtfSpecial::kSkipUnknownDestination)},
    {"'", 0, false, K::kSpecial, SpecialCode(RtfSpecial::kHexCharacter)},
    {"author", 0, false, K::kDestination, 0},
    {"buptim", 0, false, K::kDestination, 0},
    {"colortbl", 0, false, K::kDestination, 0},
    {"comment", 0, false, K::kDestination, 0},
    {"creatim", 0, false, K::kDestination, 0},
    {"doccomm", 0, false, K::kDestination, 0},
    {"fonttbl", 0, false, K::kDestination, 0},
    {"footer", 0, false, K::kDestination, 0},
    {"footerf", 0, false, K::kDestination, 0},
    {"footerl", 0, false, K::kDestination, 0},
    {"footerr", 0, false, K::kDestination, 0},
    {"footnote", 0, false, K::kDestination, 0},
    {"ftncn", 0, false, K::kDestination, 0},
    {"ftnsep", 0, false, K::kDestination, 0},
    {"ftnsepc", 0, false, K::kDestination, 0},
    {"header", 0, false, K::kDestination, 0},
    {"headerf", 0, false, K::kDestination, 0},
    {"headerl", 0, false, K::kDestination, 0},
    {"headerr", 0, false, K::kDestination, 0},
    {"info", 0, false, K::kDestination, 0},
    {"keywords", 0, false, K::kDestination, 0},
    {"operator", 0, false, K::kDestination, 0},
    {"pict", 0, false, K::kDestination, 0},
    {"printim", 0, false, K::kDestination, 0},
    {"private1", 0, false, K::kDestination, 0},
    {"revtim", 0, false, K::kDestination, 0},
    {"rxe", 0, false, K::kDestination, 0},
    {"stylesheet", 0, false, K::kDestination, 0},
    {"subject", 0, false, K::kDestination, 0},
    {"tc", 0, false, K::kDestination, 0},
    {"title", 0, false, K::kDestination, 0},
    {"txe", 0, false, K::kDestination, 0},
    {"xe", 0, false, K::kDestination, 0},
    {"{", 0, false, K::kChar, '{'},
    {"}", 0, false, K::kChar, '}'},
    {"\\", 0, false, K::kChar, '\\'},
    {"sp", 0, false, K::kDestination, 0},
    {"sv", 0, false, K::kDestination, 0},
    {"sn", 0, false, K::kDestination, 0},
}};

}  // namespace

std::span<const RtfKeyword> RtfKeywordTable() { return kTable; }

const RtfKeyword* FindRtfKeyword(const char* keyword) {
  for (const RtfKeyword& row : kTable) {
    if (std::strcmp(row.keyword, keyword) == 0) return &row;
  }
  return nullptr;
}
