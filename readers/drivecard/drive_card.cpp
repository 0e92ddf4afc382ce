// fnDriveCard: one scanned driving-licence side, from the scan to the
// labelled result file. Every stage hands its output to the next as a file
// in a private temporary folder that goes when the call returns.
#include "readers/drivecard/drive_card.h"

#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "plumbline/image_special_calc.h"
#include "readers/drivecard/licence_class_step.h"
#include "readers/drivecard/licence_orientation.h"
#include "readers/drivecard/licence_state.h"
#include "readers/drivecard/page_fields.h"
#include "readers/drivecard/result_writers.h"
#include "readers/shared/card_image_preparation.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/reader_steps.h"
#include "readers/shared/side_settings.h"

namespace {

std::string Utf8(std::u16string_view path) { return platform::ToUtf8(path); }

// The six temporary files of one call, drawn in this order; the class-step
// names are drawn for a back too and stay unused there.
struct WorkFiles {
  platform::PrivateTempDir folder;
  ClassStepFiles classStep;  // trimmed, bitonal, area, rtf
  std::u16string working, pdf;

  bool Draw() {
    classStep.trimmed = NextTempName(folder, u".bmp");
    classStep.bitonal = NextTempName(folder, u".bmp");
    classStep.area = NextTempName(folder, u".bmp");
    working = NextTempName(folder, u".tif");
    pdf = NextTempName(folder, u".pdf");
    classStep.rtf = NextTempName(folder, u".rtf");
    for (const std::u16string* name :
         {&classStep.trimmed, &classStep.bitonal, &classStep.area, &working, &pdf, &classStep.rtf}) {
      if (name->empty()) return false;
    }
    return true;
  }
};

void SaveWorking(CImageSpecialCalc& working, const std::u16string& tiff) { working.SaveToFile(tiff.c_str(), u"tif"); }

// Lays the working image landscape; a front is turned when its ink lies on
// the wrong half and cut down to its fields.
// False when the working image does not load: the scan is nothing the
// reader can decode, and an engine would only fail on it.
bool OrientWorkingImage(const std::u16string& tiff, bool front) {
  CImageSpecialCalc working;
  if (!working.LoadImageW(tiff.c_str())) return false;
  LayLandscape(working);
  SaveWorking(working, tiff);
  if (!front) return true;
  if (FrontNeedsHalfTurn(working)) working.Rotate(180);
  CropFrontToFields(working);
  SaveWorking(working, tiff);
  return true;
}

constexpr ReaderEntryCodes kCodes{kReaderPathTooLong, kReaderFailed};
constexpr ResultWriters kWriters{[](const std::u16string& path, const FieldList& fields) -> int32_t {
                                   return WriteLicenceFrontResult(path.c_str(), fields);
                                 },
                                 [](const std::u16string& path, const FieldList& fields) -> int32_t {
                                   return WriteLicenceBackResult(path.c_str(), fields);
                                 }};

int32_t ReadLicence(std::u16string_view imagePath, const char16_t* iniPath, char16_t* resultPath,
                    uint32_t resultCount) {
  const bool front = IsFrontImage(imagePath);
  WorkFiles files;
  if (!files.Draw()) return kReaderNoTempFolder;
  std::optional<SideSettings> sideSettings;
  if (const int32_t loaded = LoadReaderSideSettings(iniPath, front ? u"F" : u"B", sideSettings); loaded != 1)
    return loaded;

  const std::u16string image(imagePath);
  // A front's trim comes from the class step's own load of the scan.
  const bool classAreaFound = front && TrimScanAndFindClassArea(image.c_str(), files.classStep);
  if (!front) TrimScanToCard(image.c_str(), files.classStep.trimmed.c_str());
  PrepareCardImageForOcr(files.classStep.trimmed.c_str(), *sideSettings, files.working.c_str(), image.c_str());

  if (!OrientWorkingImage(files.working, front)) return kReaderUndecodableScan;
  if (classAreaFound) {
    if (const int32_t read = ReadClassArea(files.working, files.classStep); read != 1) return read;
  }
  const auto extract = [](const char16_t* pdf, FieldList& fields, bool side) {
    ExtractPageFields(pdf, fields, side);
    if (side) ReadClassFromSidePdf(pdf);
  };
  const auto prepareAgain = [&](const std::u16string& tiff, const SecondPage& again) {
    PrepareCardImageForSecondReading(files.classStep.trimmed.c_str(), *sideSettings, again.threshold,
                                     again.keepFaintInk, tiff.c_str(), image.c_str());
    return OrientWorkingImage(tiff, front);
  };
  const int32_t code = RecogniseAndFinish(
      {imagePath, &*sideSettings, files.working, files.pdf, front ? CardSide::kLicenceFront : CardSide::kLicenceBack,
       extract, &g_szLastLicenceNumber, front ? kFrontLicenceNumber : -1, prepareAgain, {}},
      kWriters, kCodes, resultPath, resultCount);
  platform::DeleteFileIfExists(Utf8(files.classStep.trimmed));
  return code;
}

}  // namespace

extern "C" SCANDESK_EXPORT int32_t fnDriveCard(const char16_t* imagePath, const char16_t* iniPath, char16_t* resultPath,
                                               uint32_t resultCount) {
  return GuardedReaderEntry(imagePath, iniPath, kCodes, [&](std::u16string_view image) {
    return ReadLicence(image, iniPath, resultPath, resultCount);
  });
}
