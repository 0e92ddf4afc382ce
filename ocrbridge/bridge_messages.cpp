#include "ocrbridge/bridge_messages.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "platform/text.h"

namespace ocrbridge {

void ShowSetupEngineBox() {
  platform::ShowMessageBox(u"please setup readiris or FineReader!", u"error", platform::BoxIcon::None,
                           platform::BoxButtons::Ok);
}

void ShowClientInitBox() {
  platform::ShowMessageBox(u"Could not initialize client!", u"DDE", platform::BoxIcon::Warning,
                           platform::BoxButtons::Ok);
}

void ShowCannotConnectBox() {
  platform::ShowMessageBox(u"Cannot connect with ReadIris.EXE!", u"Korvella", platform::BoxIcon::Warning,
                           platform::BoxButtons::Ok);
}

void ShowRefusedPathBox(std::u16string_view path) {
  platform::ShowMessageBox(
      u"This path cannot be passed to ReadIris (it holds ( ) [ ] , \" or a control "
      u"character): " +
          std::u16string(path),
      u"Korvella", platform::BoxIcon::Warning, platform::BoxButtons::Ok);
}

namespace {

void ReportFault(const std::u16string& text) {
  const std::string line = "OCR: " + platform::ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

std::u16string Number(long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

void ReportNoMachineRoot(std::u16string_view root) {
  ReportFault(u"The machine folder " + std::u16string(root) +
              u" does not exist (check SCANDESK_ROOT, or register the engines there).");
}

void ReportEngineFailed(std::u16string_view engine, std::u16string_view how) {
  ReportFault(u"The OCR engine " + std::u16string(engine) + u" failed (" + std::u16string(how) + u").");
}

void ReportEngineTimedOut(std::u16string_view engine, long seconds) {
  ReportFault(u"The OCR engine " + std::u16string(engine) + u" did not finish within " + Number(seconds) +
              u" s and was stopped.");
}

void ReportBadEngineOutput(std::u16string_view engine, std::u16string_view output) {
  ReportFault(u"The OCR engine " + std::u16string(engine) + u" left no readable document at " + std::u16string(output) +
              u".");
}

void ReportNoAnswer(long seconds) {
  ReportFault(u"ReadIris did not answer within " + Number(seconds) + u" s and was stopped.");
}

}  // namespace ocrbridge
