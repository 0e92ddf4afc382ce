#include "ocrbridge/readiris_commands.h"

#include "platform/text.h"

namespace ocrbridge {

namespace {

char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool BreaksCommand(char16_t c) {
  return c < 0x20 || c == 0x7F || c == u'(' || c == u')' || c == u'[' || c == u']' || c == u',' || c == u'"';
}

}  // namespace

int ReadIrisLanguageNumber(std::u16string_view language) { return EqualsIgnoringCase(language, u"Turkish") ? 30 : 1; }

std::string FormatCommandFor(std::u16string_view extension) {
  struct Format {
    std::u16string_view extension;
    const char* command;
  };
  static constexpr Format kFormats[] = {
      {u".pdf", "[fmttext](54,1,0)"}, {u".txt", "[fmttext](52,1,0)"}, {u".rtf", "[fmttext](28,1,0)"},
      {u".doc", "[fmttext](20,1,0)"}, {u".xls", "[fmttext](34,1,0)"},
  };
  for (const Format& format : kFormats) {
    if (EqualsIgnoringCase(extension, format.extension)) return format.command;
  }
  return {};
}

std::optional<std::string> PathForCommand(std::u16string_view path) {
  if (path.empty()) return std::nullopt;
  for (const char16_t c : path) {
    if (BreaksCommand(c)) return std::nullopt;
  }
  return platform::ToUtf8(path);
}

std::vector<std::string> JobCommands(std::u16string_view language, std::u16string_view outputExtension,
                                     const std::string& outputPath, const std::string& inputPath) {
  std::vector<std::string> commands = {
      "[ENABLEUSERCLOSEAPP](on)", "[LANGUAGE_OCR](" + std::to_string(ReadIrisLanguageNumber(language)) + ")",
      "[FORCE_AS_300DPI](on)",    "[smooth](on)",
      "[AUTO_ORIENTATION](on)",   "[PAGE_DESKEW](on)",
  };
  const std::string format = FormatCommandFor(outputExtension);
  if (!format.empty()) commands.push_back(format);
  commands.push_back("[flowing_columns](on)");
  if (EqualsIgnoringCase(outputExtension, u".pdf")) commands.push_back("[pdf_params](on)");
  commands.push_back("[output](" + outputPath + ",NEW)");
  commands.push_back("[new_document]");
  commands.push_back("[input](" + inputPath + ")");
  return commands;
}

}  // namespace ocrbridge
