#pragma once
// The DDE engine's state between commands: settings, paths and output
// format, and the recognition at "[ocr]".
#include <optional>
#include <string>
#include <string_view>

#include "engines/tess_engine/output_format.h"
#include "engines/tess_engine/page_reader.h"
#include "platform/dde_client.h"

namespace readiris {

class ReadIrisSession {
 public:
  explicit ReadIrisSession(tess_engine::PageReader& reader) : reader_(reader) {}

  // Carries out one command. Unknown commands, unknown language numbers and
  // formats this engine cannot write are answered NotProcessed; an "[ocr]"
  // that cannot read the input or write the output is answered Failed.
  platform::DdeAnswer Handle(std::string_view text);

  // True once "[ENDAPPLICATION]" has been taken.
  bool endRequested() const { return endRequested_; }

 private:
  platform::DdeAnswer Recognize();

  tess_engine::PageReader& reader_;
  std::string languageCode_ = "eng";
  tess_engine::ReadOptions options_{false, false, false};
  std::optional<tess_engine::OutputFormat> format_;
  std::string inputPath_;
  std::string outputPath_;
  bool endRequested_ = false;
};

}  // namespace readiris
