#pragma once
// The class step of a licence front: the large class letter is found in its
// own area of the card (the area-detection library), recognised by the OCR
// engine into an RTF document and read into g_szLicenceClass.
#include <cstdint>
#include <string>

// The temporary files the step works with; it deletes each when done.
struct ClassStepFiles {
  std::u16string trimmed;  // the pipeline's trimmed scan (".bmp"); the step never writes it
  std::u16string bitonal;  // its two-level 300-dpi copy (".bmp")
  std::u16string area;     // the class area as found (".bmp")
  std::u16string rtf;      // the engine's reading of the area (".rtf")
};

// The area-detection library's input: the scan at `imagePath` straightened
// (AutoSkew 0, 1), thresholded at 110 and tagged 300 dpi, written to the
// BMP `bitonal`. Nothing is written when the scan does not load.
void PrepareClassAreaInput(const char16_t* imagePath, const std::u16string& bitonal);

// Prepares files.bitonal from the scan at `imagePath` (PrepareClassAreaInput)
// and has the area-detection library find the class area. When it is
// found, the area is recognised and g_szLicenceClass set from the reading;
// otherwise the class keeps its value. Every file it wrote is gone
// afterwards. 1, or the engine's fault as a reader code
// (readers/shared/engine_codes.h).
int32_t ReadClassFromScan(const char16_t* imagePath, const ClassStepFiles& files);
