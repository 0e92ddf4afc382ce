#include "ocrbridge/split_path.h"

#include <algorithm>
#include <string>

#include "platform/path_split.h"
#include "platform/text.h"

namespace ocrbridge {

namespace {

void CopyPart(const std::u16string& part, char16_t* out) {
  if (!out) return;
  const std::size_t units = std::min<std::size_t>(part.size(), kPathPartUnits - 1);
  std::copy_n(part.begin(), units, out);
  out[units] = u'\0';
}

}  // namespace

void SplitPath(const char16_t* path, char16_t* drive, char16_t* folder, char16_t* name, char16_t* extension) {
  const platform::PathParts parts = platform::SplitPathParts(platform::WideView(path));
  CopyPart(parts.drive, drive);
  CopyPart(parts.folder, folder);
  CopyPart(parts.name, name);
  CopyPart(parts.extension, extension);
}

}  // namespace ocrbridge
