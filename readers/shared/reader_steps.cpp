#include "readers/shared/reader_steps.h"

#include <algorithm>
#include <numeric>

#include "ocrbridge/ocr_engine.h"
#include "platform/files.h"
#include "platform/text.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/engine_codes.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/reader_codes.h"

namespace {

bool IsFront(CardSide side) {
  return side == CardSide::kIdFront || side == CardSide::kLicenceFront || side == CardSide::kCardLicenceFront ||
         side == CardSide::kChipFront;
}

// A sibling of a temporary file in its private folder.
std::u16string SecondName(const std::u16string& path) {
  const std::size_t dot = path.rfind(u'.');
  return path.substr(0, dot) + u"-again" + path.substr(dot);
}

}  // namespace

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

int32_t LoadReaderSideSettings(const char16_t* iniPath, std::u16string_view letters,
                               std::optional<SideSettings>& settings) {
  const std::u16string path = SideSettingsPath(platform::WideView(iniPath), letters);
  if (!FitsReaderPath(path)) return kReaderPathTooLong;
  settings = LoadSideSettings(platform::ToUtf8(path));
  return settings ? 1 : kReaderBadSettings;
}

std::vector<std::size_t> MisfitFields(const FieldList& fields, const SideSchema& schema) {
  std::vector<std::size_t> misfits;
  for (std::size_t i = 0; i < fields.size() && i < schema.fields.size(); ++i) {
    const ValueKind kind = schema.fields[i].kind;
    // Free text may be empty on the card itself.
    if (kind != ValueKind::kText && !FitsKind(kind, fields[i])) misfits.push_back(i);
  }
  return misfits;
}

std::vector<std::size_t> DisplacedFields(const FieldList& fields, const FieldList& again) {
  std::vector<std::size_t> displaced;
  for (std::size_t i = 0; i < fields.size() && i < again.size(); ++i) {
    if (fields[i].empty() || fields[i] == again[i]) continue;
    for (std::size_t j = 0; j < again.size() && j < fields.size(); ++j) {
      if (j != i && fields[i] == again[j] && fields[j] != again[j]) {
        displaced.push_back(i);
        break;
      }
    }
  }
  return displaced;
}

FieldList AlignedToFirst(const FieldList& fields, const FieldList& again, const SideSchema& schema) {
  const std::size_t count = std::min({fields.size(), again.size(), schema.fields.size()});
  const auto fits = [&](std::size_t field, const std::u16string& value) {
    return !value.empty() && FitsKind(schema.fields[field].kind, value);
  };
  const auto shown = [&](const std::u16string& value) {
    return std::find(again.begin(), again.end(), value) != again.end();
  };
  for (std::size_t start = 0; start + 1 < count; ++start) {
    if (!fits(start + 1, again[start]) || again[start] != fields[start + 1]) continue;
    if (!fits(start, fields[start]) || shown(fields[start])) continue;
    // The run goes on while each value fits the field below and the first
    // reading has that field the same, empty or failing.
    std::size_t end = start + 1;
    while (end + 1 < count && fits(end + 1, again[end]) &&
           (again[end] == fields[end + 1] || !fits(end + 1, fields[end + 1])))
      ++end;
    FieldList aligned = again;
    aligned[start].clear();
    for (std::size_t k = start; k < end; ++k) aligned[k + 1] = again[k];
    return aligned;
  }
  return again;
}

namespace {

// One further reading: misfit fields of `fields`, and fields that reading
// shows displaced, take the fitting values of the page `page` prepares.
// With `everyField`, every field counts as a misfit: the first page was
// laid wrong and no value of it is sure.
void ReadMisfitsFrom(const SideRecognition& side, const SecondPage& page, FieldList& fields, bool everyField) {
  const SideSchema& schema = SchemaOf(side.side);
  std::vector<std::size_t> misfits = MisfitFields(fields, schema);
  // A page whose values mostly failed was read too poorly to trust the few
  // that passed by their shape alone ("ÇİĞ" for "ÇİĞDEM").
  everyField = everyField || misfits.size() * 2 > schema.fields.size();
  if (everyField) {
    misfits.resize(schema.fields.size());
    std::iota(misfits.begin(), misfits.end(), std::size_t{0});
  }
  if (misfits.empty()) return;

  const std::u16string tiff = SecondName(side.workingTiff);
  const std::u16string pdf = SecondName(side.pdf);
  const std::u16string firstNumber = side.lastNumber ? *side.lastNumber : std::u16string();
  FieldList again;
  if (side.prepareAgain(tiff, page)) {
    RecognisePage(tiff, pdf, [&] { side.extract(pdf.c_str(), again, IsFront(side.side)); });
  }
  const std::u16string secondNumber = side.lastNumber ? *side.lastNumber : std::u16string();
  if (side.lastNumber) *side.lastNumber = firstNumber;
  again = AlignedToFirst(fields, again, schema);
  const std::vector<std::size_t> displaced = DisplacedFields(fields, again);
  for (std::size_t i : displaced) {
    if (std::find(misfits.begin(), misfits.end(), i) == misfits.end()) misfits.push_back(i);
  }
  for (std::size_t i : misfits) {
    if (i >= again.size() || !FitsKind(schema.fields[i].kind, again[i])) {
      // A name the further reading shows under another field is no value of
      // this one, even when that reading has none for it. Numbers and places
      // may stand twice on a card, and keep their value.
      if (schema.fields[i].kind == ValueKind::kName &&
          std::find(displaced.begin(), displaced.end(), i) != displaced.end())
        fields[i].clear();
      continue;
    }
    fields[i] = again[i];
    if (static_cast<int>(i) == side.numberField && side.lastNumber) *side.lastNumber = secondNumber;
  }
  platform::DeleteFileIfExists(platform::ToUtf8(tiff));
  platform::DeleteFileIfExists(platform::ToUtf8(pdf));
}

}  // namespace

void ReadMisfitsAgain(const SideRecognition& side, FieldList& fields) {
  const int32_t threshold = side.settings->secondReadingThreshold;
  if (threshold == 0 || !side.prepareAgain) return;
  const bool laidWrong = side.firstPageLaidWrong && side.firstPageLaidWrong();
  ReadMisfitsFrom(side, {threshold, false}, fields, laidWrong);
  if (side.settings->secondReadingKeepsFaintInk == 1) ReadMisfitsFrom(side, {threshold, true}, fields, false);
}

int32_t RecogniseAndFinish(const SideRecognition& side, const ResultWriters& writers, const ReaderEntryCodes& codes,
                           char16_t* resultPath, uint32_t resultCount) {
  const bool front = IsFront(side.side);
  FieldList frontList, backList;
  FieldList& fields = front ? frontList : backList;
  const int32_t recognised =
      RecognisePage(side.workingTiff, side.pdf, [&] { side.extract(side.pdf.c_str(), fields, front); });
  if (recognised != 1) return recognised;
  ReadMisfitsAgain(side, fields);
  return FinishReading(
      {side.imagePath, side.settings, side.workingTiff, side.pdf, *side.lastNumber, &frontList, &backList}, writers,
      codes, resultPath, resultCount);
}
