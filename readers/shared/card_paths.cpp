#include "readers/shared/card_paths.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/modules.h"
#include "platform/path_split.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "readers/shared/char_classes.h"

bool FitsReaderPath(std::u16string_view path, std::size_t units) { return path.size() < units; }

bool IsFrontImage(std::u16string_view imagePath) {
  const std::u16string stem = platform::SplitPathParts(imagePath).name;
  return !stem.empty() && stem.back() == u'F';
}

std::u16string SideSettingsPath(std::u16string_view iniPath, std::u16string_view letters) {
  if (iniPath.empty()) return {};
  platform::PathParts parts = platform::SplitPathParts(iniPath);
  // A bare file name would otherwise be looked for in the current folder.
  if (parts.folder.empty()) {
    parts.drive.clear();
    parts.folder = platform::FromUtf8(platform::HostExecutableDir());
  }
  return parts.drive + parts.folder + parts.name + std::u16string(letters) + parts.extension;
}

std::u16string PathBesideImage(std::u16string_view imagePath, std::u16string_view tail) {
  const platform::PathParts parts = platform::SplitPathParts(imagePath);
  return parts.drive + parts.folder + parts.name + std::u16string(tail);
}

std::u16string PathInImageFolder(std::u16string_view imagePath, std::u16string_view fileName) {
  const platform::PathParts parts = platform::SplitPathParts(imagePath);
  return parts.drive + parts.folder + std::u16string(fileName);
}

std::u16string HarmlessFileNamePart(std::u16string_view text) {
  std::u16string name(text);
  for (char16_t& c : name) {
    if (!IsLetterOrDigit(c) && c != u'-' && c != u'_' && c != u' ') c = u'_';
  }
  return name;
}

std::u16string ReaderResultPath(std::u16string_view imagePath, bool namedAfterNumber, std::u16string_view number,
                                bool frontFilled, bool backFilled) {
  if (!namedAfterNumber) return PathBesideImage(imagePath, u".txt");
  const std::u16string side = frontFilled ? u"F" : backFilled ? u"B" : u"";
  return PathInImageFolder(imagePath, HarmlessFileNamePart(number) + side + u".txt");
}

void CopyWorkingTiffBesideImage(const std::u16string& workingTiff, std::u16string_view imagePath) {
  const std::u16string copy = PathBesideImage(imagePath, u".tif");
  if (!FitsReaderPath(copy) || copy == imagePath) return;
  platform::CopyFileOverwrite(platform::ToUtf8(workingTiff), platform::ToUtf8(copy));
}

std::u16string NextTempName(platform::PrivateTempDir& dir, std::u16string_view extension) {
  const std::string base = dir.NextName("~imcg");
  if (base.empty()) return {};
  std::u16string name = platform::FromUtf8(base) + std::u16string(extension);
  return FitsReaderPath(name, kReaderTempNameUnits) ? name : std::u16string();
}

void HandBackPath(std::u16string_view path, char16_t* buffer, uint32_t count) {
  if (!buffer) return;
  const std::size_t n = std::min<std::size_t>(count, path.size());
  std::copy_n(path.data(), n, buffer);
  buffer[n] = u'\0';
}
