#pragma once
// A plain RTF document for recognised text.
#include <string>
#include <string_view>

namespace tess_engine {

// One paragraph per non-empty line of the UTF-8 text; the document starts
// with the first line's text (no leading paragraph break). Backslash and
// braces are escaped; characters outside ASCII are written as \uN? with
// \uc1, N the signed 16-bit value of each UTF-16 unit.
std::string RtfDocumentForText(std::string_view utf8Text);

}  // namespace tess_engine
