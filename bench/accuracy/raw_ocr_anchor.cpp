#include "bench/accuracy/raw_ocr_anchor.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "platform/files.h"
#include "platform/process.h"

namespace accuracy {

namespace {

std::string WithoutWhitespace(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f' && c != '\v') out += c;
  return out;
}

}  // namespace

std::string FindTesseract() {
  const char* path = std::getenv("PATH");
  std::istringstream entries(path ? path : "");
  std::string folder;
  while (std::getline(entries, folder, ':')) {
    if (folder.empty() || folder.front() != '/') continue;
    const std::string candidate = folder + "/tesseract";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::optional<std::string> RawOcrText(const std::string& tesseract, const std::string& imagePath,
                                      const std::string& outBase) {
  platform::SpawnOptions options;
  options.extraEnvironment = {"OMP_THREAD_LIMIT=1"};
  auto child = platform::ChildProcess::Spawn(tesseract, {imagePath, outBase, "-l", "tur"}, options);
  if (!child) return std::nullopt;
  const platform::WaitResult waited = child->Wait(std::chrono::minutes(5));
  if (waited.outcome == platform::WaitOutcome::TimedOut) {
    child->Kill();
    child->Wait();
  }
  const std::string textPath = outBase + ".txt";
  std::optional<std::string> text = platform::ReadWholeFile(textPath);
  platform::DeleteFileIfExists(textPath);
  if (waited.outcome != platform::WaitOutcome::Exited || waited.code != 0) return std::nullopt;
  return text;
}

bool AppearsInRawText(const std::string& value, const std::string& rawText) {
  return WithoutWhitespace(rawText).find(WithoutWhitespace(value)) != std::string::npos;
}

}  // namespace accuracy
