#include "engines/readiris/readiris_session.h"

#include <cstdio>
#include <cstdlib>

#include "engines/readiris/readiris_command.h"
#include "engines/tess_engine/languages.h"

namespace readiris {

namespace {

using platform::DdeAnswer;

// Switches that the engine takes without acting on them.
constexpr const char* kAcceptedOnly[] = {"HIDE",       "ENABLEUSERCLOSEAPP", "smooth",        "flowing_columns",
                                         "pdf_params", "new_document",       "scan_multipage"};

std::optional<bool> OnOff(std::string_view argument) {
  if (SameName(argument, "on")) return true;
  if (SameName(argument, "off")) return false;
  return std::nullopt;
}

std::optional<int> Number(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<tess_engine::OutputFormat> FormatForCode(int code) {
  if (code == 54) return tess_engine::OutputFormat::Pdf;
  if (code == 52) return tess_engine::OutputFormat::Text;
  if (code == 28) return tess_engine::OutputFormat::Rtf;
  return std::nullopt;
}

}  // namespace

DdeAnswer ReadIrisSession::Handle(std::string_view text) {
  const std::optional<MacroCommand> command = ParseMacroCommand(text);
  if (!command) return DdeAnswer::NotProcessed;
  const std::string& name = command->name;
  const std::string& arguments = command->arguments;

  for (const char* accepted : kAcceptedOnly) {
    if (SameName(name, accepted)) return DdeAnswer::Taken;
  }
  bool* switchFlag = SameName(name, "FORCE_AS_300DPI")    ? &options_.force300Dpi
                     : SameName(name, "AUTO_ORIENTATION") ? &options_.orient
                     : SameName(name, "PAGE_DESKEW")      ? &options_.straighten
                                                          : nullptr;
  if (switchFlag) {
    const std::optional<bool> on = OnOff(arguments);
    if (!on) return DdeAnswer::NotProcessed;
    *switchFlag = *on;
    return DdeAnswer::Taken;
  }
  if (SameName(name, "LANGUAGE_OCR")) {
    const std::optional<int> number = Number(arguments);
    const std::optional<std::string> code = number ? tess_engine::LanguageCodeForReadIrisNumber(*number) : std::nullopt;
    if (!code) return DdeAnswer::NotProcessed;
    languageCode_ = *code;
    return DdeAnswer::Taken;
  }
  if (SameName(name, "fmttext")) {
    const std::optional<int> code = Number(arguments.substr(0, arguments.find(',')));
    const std::optional<tess_engine::OutputFormat> format = code ? FormatForCode(*code) : std::nullopt;
    if (!format) return DdeAnswer::NotProcessed;
    format_ = format;
    return DdeAnswer::Taken;
  }
  if (SameName(name, "output")) {
    const std::size_t comma = arguments.rfind(',');
    if (comma == std::string::npos || comma == 0) return DdeAnswer::NotProcessed;
    outputPath_ = arguments.substr(0, comma);
    return DdeAnswer::Taken;
  }
  if (SameName(name, "input")) {
    if (arguments.empty()) return DdeAnswer::NotProcessed;
    inputPath_ = arguments;
    return DdeAnswer::Taken;
  }
  if (SameName(name, "ocr") && arguments.empty()) return Recognize();
  if (SameName(name, "ENDAPPLICATION")) {
    endRequested_ = true;
    return DdeAnswer::Taken;
  }
  return DdeAnswer::NotProcessed;
}

DdeAnswer ReadIrisSession::Recognize() {
  const std::optional<tess_engine::OutputFormat> format =
      format_ ? format_ : tess_engine::OutputFormatForPath(outputPath_);
  std::string error;
  if (inputPath_.empty() || outputPath_.empty()) {
    error = "[ocr] needs [input] and [output] first";
  } else if (!format) {
    error = "no output format for " + outputPath_;
  } else if (!reader_.UseLanguage(languageCode_)) {
    error = "no OCR data for language " + languageCode_;
  } else if (reader_.ReadIntoDocument(inputPath_, options_, outputPath_, *format, &error)) {
    return DdeAnswer::Taken;
  }
  std::fprintf(stderr, "ReadIris: %s\n", error.c_str());
  return DdeAnswer::Failed;
}

}  // namespace readiris
