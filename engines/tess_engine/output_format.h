#pragma once
// The documents the engines write.
#include <optional>
#include <string_view>

namespace tess_engine {

enum class OutputFormat {
  Pdf,   // the page image with an invisible text layer
  Text,  // UTF-8, no byte-order mark, lines as Tesseract lays them out
  Rtf,   // one paragraph per recognised line, non-ASCII as \uN? escapes
};

// By the output path's extension (".pdf", ".txt", ".rtf", any case).
std::optional<OutputFormat> OutputFormatForPath(std::string_view path);

}  // namespace tess_engine
