#pragma once
// The raw-OCR anchor: plain tesseract on the whole scan, no trimming, no
// turning, no field finding. What a reader adds shows against it.
#include <optional>
#include <string>

namespace accuracy {

/// The first absolute PATH entry holding an executable "tesseract"; empty
/// when there is none. Relative PATH entries are skipped: the current
/// folder never supplies a program.
std::string FindTesseract();

/// Runs `tesseract IMAGE OUTBASE -l tur` with OMP_THREAD_LIMIT=1 (the text
/// goes to OUTBASE.txt rather than standard output; the recognition is the
/// same) and returns the text; the file is removed. nullopt when tesseract
/// fails.
std::optional<std::string> RawOcrText(const std::string& tesseract, const std::string& imagePath,
                                      const std::string& outBase);

/// True when value appears in rawText, blanks and line ends ignored on both
/// sides (the readers' values drop blanks that the card prints). An empty
/// value appears in every text.
bool AppearsInRawText(const std::string& value, const std::string& rawText);

}  // namespace accuracy
