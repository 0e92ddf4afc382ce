#include "readers/shared/reader_steps.h"

#include "ocrbridge/ocr_engine.h"
#include "platform/files.h"
#include "platform/text.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/engine_codes.h"

int32_t GuardedReaderEntry(const char16_t* imagePath, const char16_t* iniPath, const ReaderEntryCodes& codes,
                           const std::function<int32_t(std::u16string_view imagePath)>& read) {
  const std::u16string_view image = platform::WideView(imagePath);
  if (!FitsReaderPath(image) || !FitsReaderPath(platform::WideView(iniPath))) return codes.pathTooLong;
  if (image.empty() || !platform::IsReadableFile(platform::ToUtf8(image))) return -2;
  try {
    return read(image);
  } catch (...) {
    return codes.failed;  // nothing may cross the library's edge
  }
}

int32_t RecognisePage(const std::u16string& workingTiff, const std::u16string& pdfPath,
                      const std::function<void()>& extract) {
  COcrEngine engine;
  engine.SetLanguage(u"Turkish");
  engine.Recognize(workingTiff.c_str(), pdfPath.c_str());
  const int32_t code = ReaderCodeForEngineFault(engine.fault());
  if (code == 1) extract();
  engine.Close();
  return code;
}

int32_t FinishReading(const FilledReading& reading, const ResultWriters& writers, const ReaderEntryCodes& codes,
                      char16_t* resultPath, uint32_t resultCount) {
  if (reading.settings->keepWorkingTiff == 1) CopyWorkingTiffBesideImage(reading.workingTiff, reading.imagePath);
  platform::DeleteFileIfExists(platform::ToUtf8(reading.workingTiff));
  platform::DeleteFileIfExists(platform::ToUtf8(reading.pdf));

  const bool frontFilled = !reading.front->empty();
  const bool backFilled = !reading.back->empty();
  const std::u16string result = ReaderResultPath(reading.imagePath, reading.settings->nameAfterNumber != 0,
                                                 reading.lastNumber, frontFilled, backFilled);
  if (!FitsReaderPath(result)) return codes.pathTooLong;

  int32_t code = -1;
  if (frontFilled) {
    code = writers.front(result, *reading.front);
  } else if (backFilled) {
    code = writers.back(result, *reading.back);
  }
  HandBackPath(result, resultPath, resultCount);
  return code;
}

int32_t RecogniseAndFinish(const SideRecognition& side, const ResultWriters& writers, const ReaderEntryCodes& codes,
                           char16_t* resultPath, uint32_t resultCount) {
  FieldList frontList, backList;
  FieldList& fields = side.front ? frontList : backList;
  const int32_t recognised =
      RecognisePage(side.workingTiff, side.pdf, [&] { side.extract(side.pdf.c_str(), fields, side.front); });
  if (recognised != 1) return recognised;
  return FinishReading(
      {side.imagePath, side.settings, side.workingTiff, side.pdf, *side.lastNumber, &frontList, &backList}, writers,
      codes, resultPath, resultCount);
}
