#pragma once
// Whether an engine's output is a document the readers can take: a regular
// file that, by its extension, has the frame of a PDF ("%PDF-" first, "%%EOF"
// near its end) or of RTF ("{\rtf" first); any other extension (text) needs
// a regular file only. What the frame holds is the readers' to judge.
#include <string>

namespace ocrbridge {

bool IsReadableEngineOutput(const std::string& path);

}  // namespace ocrbridge
