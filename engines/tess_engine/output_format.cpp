#include "engines/tess_engine/output_format.h"

#include <strings.h>
#include <string>

namespace tess_engine {

std::optional<OutputFormat> OutputFormatForPath(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::nullopt;
  const std::string extension(path.substr(dot));
  if (::strcasecmp(extension.c_str(), ".pdf") == 0) return OutputFormat::Pdf;
  if (::strcasecmp(extension.c_str(), ".txt") == 0) return OutputFormat::Text;
  if (::strcasecmp(extension.c_str(), ".rtf") == 0) return OutputFormat::Rtf;
  return std::nullopt;
}

}  // namespace tess_engine
