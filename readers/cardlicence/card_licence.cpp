// fnCardLicence: one scanned side of a card-format licence, from the scan
// to the labelled result file. Every stage hands its output to the next as
// a file in a private temporary folder that goes when the call returns.
#include "readers/cardlicence/card_licence.h"

#include <functional>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "plumbline/image_special_calc.h"
#include "readers/cardlicence/page_fields.h"
#include "readers/shared/card_image_preparation.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/reader_steps.h"
#include "readers/shared/result_file.h"
#include "readers/shared/side_settings.h"

namespace {

std::string Utf8(std::u16string_view path) { return platform::ToUtf8(path); }

// Fewer fitting values than this and the side is read again turned half
// round: an upright front fits nearly all of its ten, an upright back at
// least the one category every licence holds. The engine turns a page
// itself, so a front cut as if upright still gives the values left of the
// cut, and only the values lost show the wrong turn.
int UprightAtLeast(bool front) { return front ? 8 : 1; }

// The share of a front's width, in percent, that the photo takes.
constexpr int32_t kPhotoShare = 30;

struct WorkFiles {
  platform::PrivateTempDir folder;
  std::u16string trimmed, working, pdf;

  bool Draw() {
    trimmed = NextTempName(folder, u".bmp");
    working = NextTempName(folder, u".tif");
    pdf = NextTempName(folder, u".pdf");
    return !trimmed.empty() && !working.empty() && !pdf.empty();
  }
};

// Lays the working image landscape, turned half round as well when asked;
// a front is cut to the fields right of the photo, which every card of this
// format carries in its left third. False when the image does not load.
bool LayWorkingImage(const std::u16string& tiff, bool halfTurn, bool front) {
  CImageSpecialCalc working;
  if (!working.LoadImageW(tiff.c_str())) return false;
  if (working.GetWidth() < working.GetHeight()) working.Rotate(90);
  if (halfTurn) working.Rotate(180);
  const int32_t width = static_cast<int32_t>(working.GetWidth());
  const int32_t height = static_cast<int32_t>(working.GetHeight());
  if (front && width > 10) {
    CImageSpecialCalc noImage;  // an empty destination makes the crop act in place
    working.Crop(KrvRect{width * kPhotoShare / 100, 0, width - 1, height - 1}, &noImage);
  }
  working.SaveToFile(tiff.c_str(), u"tif");
  return true;
}

int32_t WriteResult(const std::u16string& path, CardSide side, const FieldList& fields) {
  if (fields.size() < SchemaOf(side).fields.size()) return 0;
  return platform::WriteFileAlways(Utf8(path), EncodeResultFile(SchemaOf(side), fields)) ? 1 : -1;
}

constexpr ReaderEntryCodes kCodes{kReaderPathTooLong, kReaderFailed};
constexpr ResultWriters kWriters{
    [](const std::u16string& path, const FieldList& fields) {
      return WriteResult(path, CardSide::kCardLicenceFront, fields);
    },
    [](const std::u16string& path, const FieldList& fields) {
      return WriteResult(path, CardSide::kCardLicenceBack, fields);
    }};

// The side read as the card lies after LayWorkingImage and, when too few
// values fit, read again turned half round; the better reading stays, and
// `halfTurn` says which it was. 1, or the engine's fault code.
int32_t RecogniseEitherWayUp(SideRecognition& side, bool front, FieldList& fields, bool& halfTurn,
                             const std::function<bool(bool halfTurn)>& prepareWorking) {
  int32_t code = RecognisePage(side.workingTiff, side.pdf, [&] { side.extract(side.pdf.c_str(), fields, front); });
  if (code != 1 || FittingFields(fields, front) >= UprightAtLeast(front)) return code;
  if (!prepareWorking(true)) return code;
  FieldList turned;
  const std::u16string firstNumber = *side.lastNumber;
  code = RecognisePage(side.workingTiff, side.pdf, [&] { side.extract(side.pdf.c_str(), turned, front); });
  if (code != 1) return code;
  if (FittingFields(turned, front) > FittingFields(fields, front)) {
    fields = std::move(turned);
    halfTurn = true;
  } else {
    *side.lastNumber = firstNumber;
    prepareWorking(false);  // as first read, for the further readings
  }
  return code;
}

int32_t ReadCardLicence(std::u16string_view imagePath, const char16_t* iniPath, char16_t* resultPath,
                        uint32_t resultCount) {
  const bool front = IsFrontImage(imagePath);
  WorkFiles files;
  if (!files.Draw()) return kReaderNoTempFolder;
  const std::u16string settings = SideSettingsPath(platform::WideView(iniPath), front ? u"F" : u"B");
  if (!FitsReaderPath(settings)) return kReaderPathTooLong;
  const std::optional<SideSettings> sideSettings = LoadSideSettings(Utf8(settings));
  if (!sideSettings) return kReaderBadSettings;

  const std::u16string image(imagePath);
  TrimScanToCard(image.c_str(), files.trimmed.c_str());
  const auto prepareWorking = [&](bool turned) {
    PrepareCardImageForOcr(files.trimmed.c_str(), *sideSettings, files.working.c_str(), image.c_str());
    return LayWorkingImage(files.working, turned, front);
  };
  if (!prepareWorking(false)) return kReaderUndecodableScan;

  std::u16string licenceNumber;
  bool halfTurn = false;
  SideRecognition side{
      imagePath,
      &*sideSettings,
      files.working,
      files.pdf,
      front ? CardSide::kCardLicenceFront : CardSide::kCardLicenceBack,
      [&licenceNumber, &files](const char16_t* pdf, FieldList& fields, bool isFront) {
        fields = CardLicenceFieldsFromPdf(pdf, isFront, files.working);
        if (isFront) licenceNumber = fields[kCardFrontLicenceNumber];
      },
      &licenceNumber,
      front ? kCardFrontLicenceNumber : -1,
      [&](const std::u16string& tiff, const SecondPage& again) {
        PrepareCardImageForSecondReading(files.trimmed.c_str(), *sideSettings, again.threshold, again.keepFaintInk,
                                         tiff.c_str(), image.c_str());
        return LayWorkingImage(tiff, halfTurn, front);
      }};
  FieldList frontList, backList;
  FieldList& fields = front ? frontList : backList;
  int32_t code = RecogniseEitherWayUp(side, front, fields, halfTurn, prepareWorking);
  if (code == 1) {
    ReadMisfitsAgain(side, fields);
    code = FinishReading({imagePath, &*sideSettings, files.working, files.pdf, licenceNumber, &frontList, &backList},
                         kWriters, kCodes, resultPath, resultCount);
  }
  platform::DeleteFileIfExists(Utf8(files.trimmed));
  platform::DeleteFileIfExists(Utf8(files.working));
  platform::DeleteFileIfExists(Utf8(files.pdf));
  return code;
}

}  // namespace

extern "C" SCANDESK_EXPORT int32_t fnCardLicence(const char16_t* imagePath, const char16_t* iniPath,
                                                 char16_t* resultPath, uint32_t resultCount) {
  return GuardedReaderEntry(imagePath, iniPath, kCodes, [&](std::u16string_view image) {
    return ReadCardLicence(image, iniPath, resultPath, resultCount);
  });
}
