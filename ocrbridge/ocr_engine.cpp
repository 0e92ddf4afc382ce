#include "ocrbridge/ocr_engine.h"

#include <algorithm>

#include "ocrbridge/engine_choice.h"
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

int COcrEngine::Recognize(const char16_t* input, const char16_t* output) {
  if (ocrbridge::ReadEngineChoice() == ocrbridge::kReadIris) return RunReadIris(input, output);
  return RunFineReader(input, output);
}
