// fnChipCard: one scanned chip identity card side, from the scan to the
// labelled result file. Every stage hands its output to the next as a file
// in a private temporary folder that goes when the call returns.
#include "readers/chipcard/chip_card.h"

#include <leptonica/allheaders.h>

#include <optional>
#include <string>

#include "outside/page_text.h"
#include "platform/files.h"
#include "platform/pix_ptr.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "readers/chipcard/card_turn.h"
#include "readers/chipcard/chip_page_fields.h"
#include "readers/chipcard/chip_zone_fields.h"
#include "readers/shared/card_image_preparation.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/machine_readable_zone_reading.h"
#include "readers/shared/reader_steps.h"
#include "readers/shared/reader_work_files.h"
#include "readers/shared/side_result_writer.h"
#include "readers/shared/side_settings.h"

namespace {

std::string Utf8(std::u16string_view path) { return platform::ToUtf8(path); }

// The identity number of the last front read in this process: names the
// result file when "OFN" is set, as in the other readers.
std::u16string g_lastChipIdNumber;

// One recognition of the working page into the side's fields. The engine
// reads the page in whichever of its turns the text stands.
struct PageReading {
  int32_t code = 0;
  FieldList fields;
};

PageReading ReadPage(const ReaderWorkFiles& files, CardSide side) {
  PageReading reading;
  reading.code = RecognisePage(files.working, files.pdf, [&] {
    reading.fields = ChipPageFields(ReadPdfText(files.pdf.c_str()), side);
  });
  return reading;
}

// The zone of the landscape card: along its lower edge as it lies, or, when
// no valid zone is there, along the upper one (the card lay upside down).
MachineReadableZone ZoneOfCard(const std::u16string& trimmed) {
  const platform::PixPtr card(pixRead(Utf8(trimmed).c_str()));
  if (!card) return {};
  MachineReadableZone zone = ReadZoneFromCardBack(card.get()).zone;
  if (zone.valid) return zone;
  const platform::PixPtr turned(CardTurnedOver(card.get()));
  if (!turned) return zone;
  MachineReadableZone turnedZone = ReadZoneFromCardBack(turned.get()).zone;
  return turnedZone.valid || (turnedZone.wellFormed && !zone.wellFormed) ? turnedZone : zone;
}

constexpr ReaderEntryCodes kCodes{kReaderPathTooLong, kReaderFailed};
constexpr ResultWriters kWriters{
    [](const std::u16string& path, const FieldList& fields) {
      return WriteSideResultFile(path, CardSide::kChipFront, fields);
    },
    [](const std::u16string& path, const FieldList& fields) {
      return WriteSideResultFile(path, CardSide::kChipBack, fields);
    }};

int32_t ReadChipCardSide(std::u16string_view imagePath, const char16_t* iniPath, char16_t* resultPath,
                         uint32_t resultCount) {
  const bool front = IsFrontImage(imagePath);
  const CardSide side = front ? CardSide::kChipFront : CardSide::kChipBack;
  ReaderWorkFiles files;
  if (!files.Draw()) return kReaderNoTempFolder;
  std::optional<SideSettings> settings;
  if (const int32_t loaded = LoadReaderSideSettings(iniPath, front ? u"F" : u"B", settings); loaded != 1)
    return loaded;

  const std::u16string image(imagePath);
  TrimScanToCard(image.c_str(), files.trimmed.c_str());
  if (!LayCardLandscape(files.trimmed)) return kReaderUndecodableScan;
  PrepareCardImageForOcr(files.trimmed.c_str(), *settings, files.working.c_str(), image.c_str());

  PageReading reading = ReadPage(files, side);
  if (reading.code != 1) {
    platform::DeleteFileIfExists(Utf8(files.trimmed));
    return reading.code;
  }
  const SideRecognition recognition{
      imagePath, &*settings, files.working, files.pdf, side,
      [side](const char16_t* pdf, FieldList& fields, bool) { fields = ChipPageFields(ReadPdfText(pdf), side); },
      nullptr, -1,
      [&](const std::u16string& tiff, const SecondPage& again) {
        PrepareCardImageForSecondReading(files.trimmed.c_str(), *settings, again.threshold, again.keepFaintInk,
                                         tiff.c_str(), image.c_str());
        return platform::IsReadableFile(Utf8(tiff));
      },
      {}};
  FieldList frontList, backList;
  if (front) {
    ReadMisfitsAgain(recognition, reading.fields);
    g_lastChipIdNumber = reading.fields[kChipFrontIdNumber];
    frontList = std::move(reading.fields);
  } else {
    // The zone's fields are never misfit: what fails its checks is reported.
    PutZoneFields(ZoneOfCard(files.trimmed), reading.fields);
    ReadMisfitsAgain(recognition, reading.fields);
    backList = std::move(reading.fields);
  }
  platform::DeleteFileIfExists(Utf8(files.trimmed));
  return FinishReading({imagePath, &*settings, files.working, files.pdf, g_lastChipIdNumber, &frontList, &backList},
                       kWriters, kCodes, resultPath, resultCount);
}

}  // namespace

extern "C" SCANDESK_EXPORT int32_t fnChipCard(const char16_t* imagePath, const char16_t* iniPath,
                                              char16_t* resultPath, uint32_t resultCount) {
  return GuardedReaderEntry(imagePath, iniPath, kCodes, [&](std::u16string_view image) {
    return ReadChipCardSide(image, iniPath, resultPath, resultCount);
  });
}
