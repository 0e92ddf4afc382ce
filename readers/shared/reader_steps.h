#pragma once
// The steps every card reader's entry shares around its own pipeline: the
// guard at the library's edge, the OCR call, and the end of a call from the
// filled field lists to the result file and the hand-back.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/shared/card_sides.h"

#include "readers/shared/field_list.h"
#include "readers/shared/side_settings.h"

/// Codes an entry gives for its own failures (both readers use the same).
struct ReaderEntryCodes {
  int32_t pathTooLong;  // a path does not fit the readers' buffers
  int32_t failed;       // an unexpected failure, such as lack of memory
};

/// The checks every reader entry makes before reading: a path that does not
/// fit the buffers is refused (never cut: a cut path names another file),
/// a scan that cannot be opened for reading gives -2 with the caller's
/// buffer untouched, and no exception crosses the library's edge.
int32_t GuardedReaderEntry(const char16_t* imagePath, const char16_t* iniPath, const ReaderEntryCodes& codes,
                           const std::function<int32_t(std::u16string_view imagePath)>& read);

/// Has the installed OCR engine read `workingTiff` into `pdfPath` (language
/// "Turkish"), then runs `extract` on the PDF before the engine is closed.
/// 1, or the engine's fault as a reader code (readers/shared/engine_codes.h)
/// without running `extract`.
int32_t RecognisePage(const std::u16string& workingTiff, const std::u16string& pdfPath,
                      const std::function<void()>& extract);

/// A reader's two result writers: path and list to a result code.
struct ResultWriters {
  int32_t (*front)(const std::u16string& path, const FieldList& fields);
  int32_t (*back)(const std::u16string& path, const FieldList& fields);
};

/// What the end of a reader call works with.
struct FilledReading {
  std::u16string_view imagePath;
  const SideSettings* settings;    // keepWorkingTiff ("f") and nameAfterNumber ("OFN")
  std::u16string workingTiff;      // deleted here, copied beside the scan first when "f" is 1
  std::u16string pdf;              // deleted here
  std::u16string_view lastNumber;  // names the result file when "OFN" is set
  const FieldList* front;
  const FieldList* back;
};

/// Ends a reader call: the optional TIFF copy, the temporary TIFF and PDF
/// deleted, the result file named and written by the side's writer (-1 when
/// neither list has entries) and its path handed back into `resultPath`.
/// A result path that does not fit the buffers gives `codes.pathTooLong`
/// and writes nothing.
int32_t FinishReading(const FilledReading& reading, const ResultWriters& writers, const ReaderEntryCodes& codes,
                      char16_t* resultPath, uint32_t resultCount);

/// How a further reading prepares its page.
struct SecondPage {
  int32_t threshold;
  bool keepFaintInk;
};

/// One side's recognition and the end of the call, as every reader ends:
/// the engine reads `workingTiff` into `pdf`, `extract` fills the side's
/// list from the PDF, and FinishReading writes and hands back the result.
struct SideRecognition {
  std::u16string_view imagePath;
  const SideSettings* settings;
  std::u16string workingTiff;
  std::u16string pdf;
  CardSide side;
  std::function<void(const char16_t* pdfPath, FieldList& fields, bool front)> extract;
  std::u16string* lastNumber;  // the reader's last number, read once `extract` has run
  // The field whose value `extract` keeps in `lastNumber`, or -1.
  int numberField = -1;
  // Writes the page again to the given TIFF as `page` says, laid and cut as
  // `workingTiff`; false when it cannot. Empty: no further reading.
  std::function<bool(const std::u16string& tiff, const SecondPage& page)> prepareAgain;
  // True when the first page, once read, shows it was laid wrong (cut from a
  // card the wrong way up): the second reading then reads every field, and
  // each takes its value where it fits. Empty: never.
  std::function<bool()> firstPageLaidWrong = {};
};

/// Loads the side settings of `iniPath` for `letters` (SideSettingsPath)
/// into `settings`: 1, or the reader code that refuses them, kReaderPathTooLong
/// for a settings path longer than the readers' buffers and kReaderBadSettings
/// for a file that does not read as settings.
int32_t LoadReaderSideSettings(const char16_t* iniPath, std::u16string_view letters,
                               std::optional<SideSettings>& settings);

/// The fields of `fields` whose values do not fit their kind (FitsKind),
/// empty ones included; free text, which a card may leave blank, never.
std::vector<std::size_t> MisfitFields(const FieldList& fields, const SideSchema& schema);

/// The fields of `fields` whose value the further reading `again` gives
/// another field, where the two readings differ on both fields: the first
/// reading counted one line off ("GAZİANTEP" read as the district, the
/// province's value). A value two fields share in both readings (a province
/// that is also the place of issue) is no sign of it; empty values never
/// count.
std::vector<std::size_t> DisplacedFields(const FieldList& fields, const FieldList& again);

/// `again` with the values it counted one field up moved back down: where
/// it gives a field the value the first reading (`fields`) gives the next
/// field, while the first reading's own value for that field passes its
/// check and shows nowhere in `again`, the further reading lost that line
/// and every value after it, as long as each fits the field below and the
/// first reading does not contradict it, belongs one field down. The field
/// of the lost line is left empty. Otherwise `again` as it is.
FieldList AlignedToFirst(const FieldList& fields, const FieldList& again, const SideSchema& schema);

/// Further readings of a side whose values fail their checks. With a
/// second-reading threshold set ("r") and misfit fields after the first
/// reading, the page is prepared again with that threshold, recognised and
/// extracted; each misfit field (every field, when the first page was laid
/// wrong or more than half its fields were misfits) takes that reading's
/// value when it fits, and so does a field whose value that reading gives
/// another field, the two readings differing on both (a count one line off);
/// such a name field is emptied when that reading has no fitting value for it.
/// Before that, the further reading's own count one line off is undone
/// (AlignedToFirst). With "r2" set and fields still misfit, a third reading does the same on
/// the page prepared with that threshold keeping faint ink. A fitting value
/// is never replaced, an empty or misfit one never filled with a guess. The
/// further readings' files are gone on return.
void ReadMisfitsAgain(const SideRecognition& side, FieldList& fields);

/// 1 or another result code from FinishReading, or the engine's fault code
/// from RecognisePage.
int32_t RecogniseAndFinish(const SideRecognition& side, const ResultWriters& writers, const ReaderEntryCodes& codes,
                           char16_t* resultPath, uint32_t resultCount);
