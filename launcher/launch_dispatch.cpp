#include "launcher/launch_dispatch.h"

#include <string>

#include "launcher/launcher_texts.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace launcher {
namespace {

void ShowError(std::u16string_view text) {
  platform::ShowMessageBox(std::u16string(text), std::u16string(kApplicationTitle), platform::BoxIcon::Error,
                           platform::BoxButtons::Ok);
}

}  // namespace

bool IsSafeRecordKey(std::string_view recordKey) {
  return recordKey.find('/') == std::string_view::npos && recordKey.find('\\') == std::string_view::npos &&
         recordKey.find("..") == std::string_view::npos;
}

DispatchDecision DispatchCommandLine(const LaunchArguments& args) {
  DispatchDecision decision;
  if (!args.anyGiven) ShowError(kNoArgumentText);
  decision.job = JobForArguments(args.documentType, args.side);
  if (!decision.job) {
    ShowError(kInvalidTypeText);
    decision.exitCode = kExitBadCommandLine;
    return decision;
  }
  if (!IsSafeRecordKey(args.recordKey)) {
    ShowError(std::u16string(kInvalidRecordKeyText) + u"\n" + platform::FromUtf8(args.recordKey));
    decision.job.reset();
    decision.exitCode = kExitBadCommandLine;
  }
  return decision;
}

}  // namespace launcher
