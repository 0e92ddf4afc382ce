#pragma once
// The class step of a licence front: the large class letter is found in its
// own area of the card (the area-detection library) and read into
// g_szLicenceClass. The area rides as the second page of the side's working
// TIFF, so the one engine run that reads the side reads the letter too; it
// has an engine run of its own (into an RTF document) only when it cannot
// be added there.
#include <cstdint>
#include <string>

// The temporary files the step works with; it deletes each when done.
struct ClassStepFiles {
  std::u16string trimmed;  // the pipeline's trimmed scan (".bmp"), written here for a front
  std::u16string bitonal;  // its two-level 300-dpi copy (".bmp")
  std::u16string area;     // the class area as found (".bmp")
  std::u16string rtf;      // the engine's reading of the area when it runs on its own (".rtf")
};

// The area-detection library's input: the scan at `imagePath` straightened
// (AutoSkew 0, 1), thresholded at 110 and tagged 300 dpi, written to the
// BMP `bitonal`. Nothing is written when the scan does not load.
void PrepareClassAreaInput(const char16_t* imagePath, const std::u16string& bitonal);

// PrepareClassAreaInput that also writes the pipeline's trimmed scan to
// `trimmed`, byte for byte as TrimScanToCard writes it, from the same one
// load and one cut of the scan.
void PrepareTrimmedScanAndClassAreaInput(const char16_t* imagePath, const std::u16string& trimmed,
                                         const std::u16string& bitonal);

// Writes files.trimmed and files.bitonal from the scan at `imagePath`
// (PrepareTrimmedScanAndClassAreaInput) and has the area-detection library
// write the class area to files.area. True when it was found; files.bitonal
// is gone either way.
bool TrimScanAndFindClassArea(const char16_t* imagePath, const ClassStepFiles& files);

// Has the class area found by TrimScanAndFindClassArea read: added as the
// last page of `workingTiff` when it can be (1; the side's reading then
// carries it, see ReadClassFromSidePdf), otherwise recognised on its own
// and g_szLicenceClass set from that reading (1, or the engine's fault as
// a reader code, readers/shared/engine_codes.h). files.area and files.rtf
// are gone afterwards.
int32_t ReadClassArea(const std::u16string& workingTiff, const ClassStepFiles& files);

// Sets g_szLicenceClass from the class area's page of the engine's PDF of
// the side (its second page). A PDF of the side alone (no class area was
// found, or a further reading) leaves the class as it is.
void ReadClassFromSidePdf(const char16_t* pdfPath);
