#include "platform/path_split.h"

namespace platform {

namespace {

constexpr std::size_t kMaxPartUnits = 255;

std::u16string Cut(std::u16string_view part) { return std::u16string(part.substr(0, kMaxPartUnits)); }

}  // namespace

PathParts SplitPathParts(std::u16string_view path) {
  PathParts parts;
  if (path.size() >= 2 && path[1] == u':') {
    parts.drive = Cut(path.substr(0, 2));
    path.remove_prefix(2);
  }
  const std::size_t lastSeparator = path.find_last_of(u"\\/");
  if (lastSeparator != std::u16string_view::npos) {
    parts.folder = Cut(path.substr(0, lastSeparator + 1));
    path.remove_prefix(lastSeparator + 1);
  }
  // Only a dot in the last component starts an extension.
  const std::size_t lastDot = path.rfind(u'.');
  if (lastDot != std::u16string_view::npos) {
    parts.extension = Cut(path.substr(lastDot));
    path = path.substr(0, lastDot);
  }
  parts.name = Cut(path);
  return parts;
}

}  // namespace platform
