#include "readers/citizencard/layout_analysis_library.h"

#include <cstdlib>

namespace {

template <typename Fn>
bool LookUp(const platform::LoadedLibrary& library, const char* name, Fn& entry) {
  entry = reinterpret_cast<Fn>(library.Symbol(name));
  return entry != nullptr;
}

// Clears the library's hold on its image however the pass ends.
class ClearOnExit {
 public:
  explicit ClearOnExit(KrvImageAnalyClearFn clear) : clear_(clear) {}
  ~ClearOnExit() { clear_(); }
  ClearOnExit(const ClearOnExit&) = delete;
  ClearOnExit& operator=(const ClearOnExit&) = delete;

 private:
  KrvImageAnalyClearFn clear_;
};

std::string LoadableWithOneThread(const std::string& path) {
  // Tesseract's OpenMP runs several times faster on one thread here; it only
  // reads the limit when it is first loaded, which happens with this
  // library. A limit the host set is kept.
  ::setenv("OMP_THREAD_LIMIT", "1", /*overwrite=*/0);
  return path;
}

}  // namespace

LayoutAnalysisLibrary::LayoutAnalysisLibrary(const std::string& folder)
    : library_(folder.empty() ? std::string() : LoadableWithOneThread(folder + kLayoutAnalysisLibrary)) {
  ready_ = library_.loaded() && LookUp(library_, "krvImageAnalyInitW", init_) &&
           LookUp(library_, "krvImageAnaly_LoadW", load_) && LookUp(library_, "krvLayoutCalc", layoutCalc_) &&
           LookUp(library_, "krvGetTextBlockSize", blockCount_) && LookUp(library_, "krvGetTextBlock", getBlocks_) &&
           LookUp(library_, "krvImageAnaly_Clear", clear_);
}

int32_t LayoutAnalysisLibrary::FindTextBlocks(const std::u16string& imagePath, std::vector<TextBlock>& blocks) {
  blocks.clear();
  if (!ready_) return -2;
  init_();
  const ClearOnExit clearOnExit(clear_);
  const int32_t loaded = load_(imagePath.c_str(), u"tif");
  if (loaded <= 0) return loaded;
  if (!layoutCalc_()) return -2;
  const int32_t count = blockCount_();
  if (count < 1) return -3;
  blocks.resize(static_cast<std::size_t>(count));
  getBlocks_(blocks.data(), count);
  return 1;
}

void LayoutAnalysisLibrary::Unload() {
  ready_ = false;
  library_.Unload();
}
