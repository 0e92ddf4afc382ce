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
#include "readers/cardlicence/card_orientation.h"
#include "readers/cardlicence/page_fields.h"
#include "readers/shared/card_image_preparation.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/reader_steps.h"
#include "readers/shared/reader_work_files.h"
#include "readers/shared/side_result_writer.h"
#include "readers/shared/side_settings.h"

namespace {

std::string Utf8(std::u16string_view path) { return platform::ToUtf8(path); }

// Fewer fitting values than this and the side is read again turned half
// round: an upright front fits nearly all of its ten, an upright back at
// least the one category every licence holds. The engine turns a page
// itself, so a front cut as if upright still gives the values left of the
// cut, and only the values lost show the wrong turn.
int UprightAtLeast(bool front) { return front ? 8 : 1; }

constexpr ReaderEntryCodes kCodes{kReaderPathTooLong, kReaderFailed};
constexpr ResultWriters kWriters{
    [](const std::u16string& path, const FieldList& fields) {
      return WriteSideResultFile(path, CardSide::kCardLicenceFront, fields);
    },
    [](const std::u16string& path, const FieldList& fields) {
      return WriteSideResultFile(path, CardSide::kCardLicenceBack, fields);
    }};

// The side read as the card lies after LayWorkingImage and, when too few
// values fit, read again turned the other way; the better reading stays,
// and `halfTurn` says which it was. 1, or the engine's fault code.
int32_t RecogniseEitherWayUp(SideRecognition& side, bool front, FieldList& fields, std::optional<bool>& halfTurn,
                             const std::function<bool(std::optional<bool>& halfTurn)>& prepareWorking) {
  int32_t code = RecognisePage(side.workingTiff, side.pdf, [&] { side.extract(side.pdf.c_str(), fields, front); });
  if (code != 1 || FittingFields(fields, front) >= UprightAtLeast(front)) return code;
  const bool firstTurn = halfTurn.value_or(false);
  std::optional<bool> otherTurn = !firstTurn;
  if (!prepareWorking(otherTurn)) return code;
  FieldList turned;
  const std::u16string firstNumber = *side.lastNumber;
  code = RecognisePage(side.workingTiff, side.pdf, [&] { side.extract(side.pdf.c_str(), turned, front); });
  if (code != 1) return code;
  if (FittingFields(turned, front) > FittingFields(fields, front)) {
    fields = std::move(turned);
    halfTurn = otherTurn;
  } else {
    *side.lastNumber = firstNumber;
    prepareWorking(halfTurn);  // as first read, for the further readings
  }
  return code;
}

int32_t ReadCardLicence(std::u16string_view imagePath, const char16_t* iniPath, char16_t* resultPath,
                        uint32_t resultCount) {
  const bool front = IsFrontImage(imagePath);
  ReaderWorkFiles files;
  if (!files.Draw()) return kReaderNoTempFolder;
  std::optional<SideSettings> sideSettings;
  if (const int32_t loaded = LoadReaderSideSettings(iniPath, front ? u"F" : u"B", sideSettings); loaded != 1)
    return loaded;

  const std::u16string image(imagePath);
  TrimScanToCard(image.c_str(), files.trimmed.c_str());
  std::optional<bool> halfTurn;
  const auto prepareWorking = [&](std::optional<bool>& turn) {
    PrepareCardImageForOcr(files.trimmed.c_str(), *sideSettings, files.working.c_str(), image.c_str());
    return LayWorkingImage(files.working, front, turn);
  };
  if (!prepareWorking(halfTurn)) return kReaderUndecodableScan;

  std::u16string licenceNumber;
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
        return LayWorkingImage(tiff, front, halfTurn);
      },
      {}};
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
