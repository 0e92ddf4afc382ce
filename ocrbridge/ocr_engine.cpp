#include "ocrbridge/ocr_engine.h"

#include <algorithm>

#include "ocrbridge/bridge_messages.h"
#include "ocrbridge/engine_choice.h"
#include "ocrbridge/engine_output.h"
#include "platform/machine_root.h"
#include "platform/text.h"

COcrEngine::COcrEngine() {
  SetLanguage(u"English");
  ocrbridge::WriteEngineChoice();
}

COcrEngine::~COcrEngine() {
  if (conversation_) Close();
}

void COcrEngine::SetLanguage(const char16_t* name) {
  if (!name) return;
  const std::u16string_view view = platform::WideView(name);
  const std::size_t units = std::min(view.size(), ocrbridge::kPathUnits - 1);
  std::copy_n(view.begin(), units, language_);
  language_[units] = u'\0';
}

int COcrEngine::Fail(ocrbridge::EngineFault fault) {
  fault_ = fault;
  return 0;
}

int COcrEngine::Recognize(const char16_t* input, const char16_t* output) {
  fault_ = ocrbridge::EngineFault::None;
  if (!platform::MachineRootExists()) {
    ocrbridge::ReportNoMachineRoot(platform::FromUtf8(platform::MachineRoot()));
    return Fail(ocrbridge::EngineFault::NoMachineRoot);
  }
  const bool readIris = ocrbridge::ReadEngineChoice() == ocrbridge::kReadIris;
  const int ran = readIris ? RunReadIris(input, output) : RunFineReader(input, output);
  if (fault_ != ocrbridge::EngineFault::None) return 0;
  if (ran == 1 && !ocrbridge::IsReadableEngineOutput(platform::ToUtf8(platform::WideView(output)))) {
    ocrbridge::ReportBadEngineOutput(readIris ? u"ReadIris" : u"sprint", platform::WideView(output));
    return Fail(ocrbridge::EngineFault::BadOutput);
  }
  return ran;
}
