#include "ocrbridge/engine_output.h"

#include <optional>

#include "platform/files.h"

namespace ocrbridge {

namespace {

// A PDF's end-of-file marker sits in its last bytes, followed at most by a
// line end; some writers add a little padding.
constexpr std::size_t kPdfTailBytes = 1024;

bool EndsWithIgnoringCase(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

bool HasPdfFrame(const std::string& bytes) {
  if (!bytes.starts_with("%PDF-")) return false;
  const std::size_t tail = bytes.size() > kPdfTailBytes ? bytes.size() - kPdfTailBytes : 0;
  return bytes.find("%%EOF", tail) != std::string::npos;
}

}  // namespace

bool IsReadableEngineOutput(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return false;
  if (EndsWithIgnoringCase(path, ".pdf")) return HasPdfFrame(*bytes);
  if (EndsWithIgnoringCase(path, ".rtf")) return bytes->starts_with("{\\rtf");
  return true;
}

}  // namespace ocrbridge
