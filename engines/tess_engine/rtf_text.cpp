#include "engines/tess_engine/rtf_text.h"

#include "platform/text.h"

namespace tess_engine {

namespace {

constexpr char kHeader[] = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n\\f0\\fs24 ";

void AppendEscaped(std::u16string_view line, std::string& rtf) {
  for (const char16_t unit : line) {
    if (unit == u'\\' || unit == u'{' || unit == u'}') {
      rtf += '\\';
      rtf += static_cast<char>(unit);
    } else if (unit == u'\t') {
      rtf += "\\tab ";
    } else if (unit >= 0x20 && unit < 0x80) {
      rtf += static_cast<char>(unit);
    } else if (unit >= 0x80) {
      rtf += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
    }
  }
}

bool IsBlank(std::u16string_view line) { return line.find_first_not_of(u" \t\r") == std::u16string_view::npos; }

}  // namespace

std::string RtfDocumentForText(std::string_view utf8Text) {
  const std::u16string text = platform::FromUtf8(utf8Text);
  std::string rtf = kHeader;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    if (!IsBlank(line)) {
      AppendEscaped(line, rtf);
      rtf += "\\par\n";
    }
    start = end + 1;
  }
  rtf += "}\n";
  return rtf;
}

}  // namespace tess_engine
