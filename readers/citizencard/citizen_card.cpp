// fnCitizenCard: one scanned identity-card side, from the scan to the
// labelled result file. Every stage hands its output to the next as a file
// in a private temporary folder that goes when the call returns.
#include "readers/citizencard/citizen_card.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/modules.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "outside/page_text.h"
#include "plumbline/image_special_calc.h"
#include "readers/citizencard/card_orientation.h"
#include "readers/citizencard/front_heading.h"
#include "readers/citizencard/layout_analysis_library.h"
#include "readers/citizencard/ocr_pdf_fields.h"
#include "readers/citizencard/result_writers.h"
#include "readers/shared/card_image_preparation.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/reader_steps.h"
#include "readers/shared/reader_work_files.h"
#include "readers/shared/side_settings.h"

namespace {

constexpr int32_t kFrontStripLeft = 50;  // the card's edge pattern on the left of the front

std::string Utf8(std::u16string_view path) { return platform::ToUtf8(path); }

// "W" for a card that is more red than blue (pink), "M" otherwise (blue).
char16_t ColourLetter(const std::u16string& trimmed) {
  CImageSpecialCalc image;
  int mainColour = 0;
  if (image.LoadImageW(trimmed.c_str())) image.GetMainColor(mainColour);
  return mainColour == 1 ? u'W' : u'M';
}

void SaveWorking(CImageSpecialCalc& working, const std::u16string& tiff) { working.SaveToFile(tiff.c_str(), u"tif"); }

// Loads the working TIFF and turns a landscape image to portrait.
void StandPortrait(CImageSpecialCalc& working, const std::u16string& tiff) {
  working.LoadImageW(tiff.c_str());
  if (working.GetWidth() > working.GetHeight()) working.Rotate(90);
  SaveWorking(working, tiff);
}

// Decides from the text blocks whether the card lies upside down, turns it
// then and checks that the turned image still analyses. 1, or the failing
// pass's code.
// `turned` tells whether it turned; `halfTurn`, when given, decides in
// place of the blocks.
int32_t StandUpright(CImageSpecialCalc& working, const std::u16string& tiff, bool front,
                     LayoutAnalysisLibrary& layout, bool* turned = nullptr, std::optional<bool> halfTurn = {}) {
  std::vector<TextBlock> blocks;
  int32_t code = layout.FindTextBlocks(tiff, blocks);
  if (code != 1) return code;
  const int32_t height = static_cast<int32_t>(working.GetHeight());
  if (!halfTurn) halfTurn = NeedsHalfTurn(front, MeanLargeBlockTop(blocks, height), height);
  if (turned) *turned = *halfTurn;
  if (!*halfTurn) return 1;

  working.Rotate(180);
  SaveWorking(working, tiff);
  return layout.FindTextBlocks(tiff, blocks);
}

// Keeps the part of the card that carries the printed fields: the lower two
// thirds of a front (less the left strip), the upper two thirds of a back.
void CropToFields(CImageSpecialCalc& working, const std::u16string& tiff, bool front) {
  const int32_t w = static_cast<int32_t>(working.GetWidth());
  const int32_t h = static_cast<int32_t>(working.GetHeight());
  const KrvRect rect = front ? KrvRect{kFrontStripLeft, h / 3, w - 1, h - 1} : KrvRect{0, 0, w - 1, (2 * h) / 3};
  CImageSpecialCalc noImage;
  working.Crop(rect, &noImage);
  SaveWorking(working, tiff);
}

// This library's own folder. Taken from a hidden function: the exported
// entry's address may resolve to another copy of the reader in the process.
std::string ReaderFolder() { return platform::ModuleDirOf(reinterpret_cast<const void*>(&ReaderFolder)); }

constexpr ReaderEntryCodes kCodes{kReaderPathTooLong, kReaderFailed};
constexpr ResultWriters kWriters{
    [](const std::u16string& path, const FieldList& fields) -> int32_t { return WriteFrontResult(path, fields); },
    [](const std::u16string& path, const FieldList& fields) -> int32_t { return WriteBackResult(path, fields); }};

int32_t ReadCard(std::u16string_view imagePath, const char16_t* iniPath, char16_t* resultPath, uint32_t resultCount) {
  const bool front = IsFrontImage(imagePath);
  ReaderWorkFiles files;
  if (!files.Draw()) return kReaderNoTempFolder;

  const std::u16string image(imagePath);
  TrimScanToCard(image.c_str(), files.trimmed.c_str());
  const std::u16string letters = {ColourLetter(files.trimmed), front ? u'F' : u'B'};
  std::optional<SideSettings> sideSettings;
  if (const int32_t loaded = LoadReaderSideSettings(iniPath, letters, sideSettings); loaded != 1) return loaded;

  PrepareCardImageForOcr(files.trimmed.c_str(), *sideSettings, files.working.c_str(), image.c_str());

  CImageSpecialCalc working;
  StandPortrait(working, files.working);
  bool firstTurned = false;
  {
    LayoutAnalysisLibrary layout(ReaderFolder());
    if (!layout.ready()) return kCitizenCardNoLayoutLibrary;
    int32_t code = StandUpright(working, files.working, front, layout, &firstTurned);
    if (code == kCitizenCardNoTextBlock && sideSettings->secondReadingThreshold != 0) {
      // Thin or faded values can fall apart into specks at the side's
      // threshold until no line is left; the page that keeps faint ink
      // still shows them.
      PrepareCardImageForSecondReading(files.trimmed.c_str(), *sideSettings, sideSettings->secondReadingThreshold,
                                       /*keepFaintInk=*/true, files.working.c_str(), image.c_str());
      StandPortrait(working, files.working);
      code = StandUpright(working, files.working, front, layout, &firstTurned);
    }
    if (code != 1) return code;
  }  // unloaded before OCR

  CropToFields(working, files.working, front);
  // The further readings lie as the first, whose page was cut by the blocks
  // of the whole card; but a first page that shows the front's heading was
  // cut from a card lying the wrong way up, and they turn the other way.
  bool firstPageShowedHeading = false;
  int readings = 0;
  const auto extract = [&](const char16_t* pdf, FieldList& fields, bool side) {
    ReadOcrPdfFields(pdf, fields, side);
    if (front && readings++ == 0) firstPageShowedHeading = ShowsFrontHeading(ReadPdfText(pdf));
  };
  const auto prepareAgain = [&](const std::u16string& tiff, const SecondPage& again) {
    PrepareCardImageForSecondReading(files.trimmed.c_str(), *sideSettings, again.threshold, again.keepFaintInk,
                                     tiff.c_str(), image.c_str());
    CImageSpecialCalc page;
    StandPortrait(page, tiff);
    if (page.GetWidth() == 0) return false;
    LayoutAnalysisLibrary layout(ReaderFolder());
    if (!layout.ready() || StandUpright(page, tiff, front, layout, nullptr, firstTurned != firstPageShowedHeading) != 1)
      return false;
    CropToFields(page, tiff, front);
    return true;
  };
  const int32_t code = RecogniseAndFinish(
      {imagePath, &*sideSettings, files.working, files.pdf, front ? CardSide::kIdFront : CardSide::kIdBack, extract,
       &g_szLastIdNumber, front ? kIdFrontIdNumber : -1, prepareAgain, [&] { return firstPageShowedHeading; }},
      kWriters, kCodes, resultPath, resultCount);
  platform::DeleteFileIfExists(Utf8(files.trimmed));
  return code;
}

}  // namespace

extern "C" SCANDESK_EXPORT int32_t fnCitizenCard(const char16_t* imagePath, const char16_t* iniPath,
                                                 char16_t* resultPath, uint32_t resultCount) {
  return GuardedReaderEntry(imagePath, iniPath, kCodes, [&](std::u16string_view image) {
    return ReadCard(image, iniPath, resultPath, resultCount);
  });
}
