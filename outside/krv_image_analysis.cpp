// The layout-analysis library's six entries (libkrvImageAnalysis.so). The
// reader loads it, runs one image through Init, Load, LayoutCalc, the two
// block getters and Clear, and unloads it again.
#include <algorithm>

#include "outside/layout_analysis.h"
#include "outside/layout_analysis_session.h"
#include "platform/export.h"
#include "platform/text.h"

namespace {

LayoutAnalysisSession& Session() {
  static LayoutAnalysisSession session;
  return session;
}

}  // namespace

extern "C" {

SCANDESK_EXPORT void krvImageAnalyInitW() { Session().Clear(); }

// `type` names the format ("tif"); Leptonica reads the format from the
// file's own bytes, so it only has to be given.
SCANDESK_EXPORT int32_t krvImageAnaly_LoadW(const char16_t* path, const char16_t* type) {
  if (!path || !type) return kLayoutImageNotLoaded;
  return Session().Load(platform::ToUtf8(platform::WideView(path))) ? 1 : kLayoutImageNotLoaded;
}

SCANDESK_EXPORT uint8_t krvLayoutCalc() { return Session().Analyse() ? 1 : 0; }

SCANDESK_EXPORT int32_t krvGetTextBlockSize() { return static_cast<int32_t>(Session().blocks().size()); }

SCANDESK_EXPORT void krvGetTextBlock(TextBlock* blocks, int32_t count) {
  if (!blocks || count <= 0) return;
  const std::vector<TextBlock>& held = Session().blocks();
  std::copy_n(held.begin(), std::min<std::size_t>(held.size(), static_cast<std::size_t>(count)), blocks);
}

SCANDESK_EXPORT void krvImageAnaly_Clear() { Session().Clear(); }

}  // extern "C"
