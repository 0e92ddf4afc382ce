#include "readers/cardread/card_report.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/modules.h"
#include "platform/path_split.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/engine_codes.h"
#include "readers/shared/field_checks.h"

namespace {

constexpr int32_t kReaderRead = 1;
constexpr int32_t kReaderCannotOpen = -2;

struct SideRead {
  int32_t code = 0;
  std::vector<CardField> fields;
  std::optional<std::string> resultBytes;
};

std::vector<CardField> WithSchema(const SideSchema& schema, const std::vector<ResultLine>& lines) {
  std::vector<CardField> fields;
  for (const ResultLine& line : lines) {
    CardField field{"", line.label, line.value, std::nullopt};
    const auto schemaField = std::find_if(schema.fields.begin(), schema.fields.end(),
                                          [&](const FieldSpec& candidate) { return candidate.label == line.label; });
    if (schemaField != schema.fields.end()) {
      field.key = schemaField->key;
      field.check = FieldCheck(schemaField->kind, line.value);
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

// The reader's name rule, fed a name of our own: "card" and the side letter.
SideRead ReadSide(const ReaderKind& kind, const std::string& utf8Path, bool front) {
  SideRead read;
  platform::PrivateTempDir dir;
  const std::u16string extension = platform::SplitPathParts(platform::FromUtf8(utf8Path)).extension;
  const std::string copy = dir.path() + (front ? "/cardF" : "/cardB") + platform::ToUtf8(extension);
  if (!dir.valid() || !platform::CopyFileOverwrite(utf8Path, copy)) {
    read.code = -7;
    return read;
  }
  const std::u16string image = platform::FromUtf8(copy);
  const std::u16string ini = platform::FromUtf8(platform::HostExecutableDir()) + kind.iniName;
  char16_t resultPath[kReaderPathUnits + 1] = {};
  read.code = kind.entry(image.c_str(), ini.c_str(), resultPath, kReaderPathUnits);
  if (resultPath[0] == u'\0') return read;
  const std::string result = platform::ToUtf8(platform::WideView(resultPath));
  read.resultBytes = platform::ReadWholeFile(result);
  if (read.resultBytes) {
    if (auto lines = ParseResultFile(*read.resultBytes))
      read.fields = WithSchema(SchemaOf(front ? kind.front : kind.back), *lines);
  }
  return read;
}

// Checks passed less checks failed: a card read as the side it is not
// passes a few checks by chance ("TUŞBA" is a district) and fails many.
std::ptrdiff_t CheckScore(const SideRead& read) {
  const auto count = [&](bool passed) {
    return std::count_if(read.fields.begin(), read.fields.end(), [&](const CardField& f) { return f.check == passed; });
  };
  return count(true) - count(false);
}

bool HasValues(const std::vector<CardField>& fields) {
  return std::any_of(fields.begin(), fields.end(), [](const CardField& f) { return !f.value.empty(); });
}

struct SideChoice {
  bool front;
  SideRead read;
};

// Reads the card as both sides and keeps the one whose values pass more
// checks and fail fewer (CheckScore); with the same score, the one that
// gave values if only one did. Nothing when both gave values and score the
// same.
std::optional<SideChoice> ReadEitherSide(const ReaderKind& kind, const std::string& utf8Path) {
  SideRead asFront = ReadSide(kind, utf8Path, true);
  SideRead asBack = ReadSide(kind, utf8Path, false);
  const std::ptrdiff_t frontPassed = CheckScore(asFront);
  const std::ptrdiff_t backPassed = CheckScore(asBack);
  const bool frontValues = HasValues(asFront.fields);
  const bool backValues = HasValues(asBack.fields);
  if (frontPassed == backPassed && frontValues && backValues) return std::nullopt;
  const bool front = frontPassed != backPassed ? frontPassed > backPassed : frontValues || !backValues;
  return SideChoice{front, std::move(front ? asFront : asBack)};
}

// The readers' name rule holds for names that follow it; any other name
// says nothing of the side.
std::optional<bool> SideFromName(const std::string& utf8Path) {
  const std::u16string stem = platform::SplitPathParts(platform::FromUtf8(utf8Path)).name;
  if (stem.empty()) return std::nullopt;
  if (stem.back() == u'F') return true;
  if (stem.back() == u'B') return false;
  return std::nullopt;
}

void Settle(CardReport& report, SideRead read) {
  report.code = read.code;
  report.fields = std::move(read.fields);
  if (report.code == kReaderRead && HasValues(report.fields)) {
    report.status = ReadStatus::kRead;
  } else if (report.code == kReaderRead || report.code == 0 || report.code == -1 || report.code == -3) {
    report.status = ReadStatus::kEmpty;
    report.message = report.code == kReaderRead ? "no value found on the card" : DescribeReaderCode(report.code);
  } else {
    report.status = ReadStatus::kFailed;
    report.message = DescribeReaderCode(report.code);
  }
}

// Empty when kept (or nothing to keep), else what went wrong.
std::string KeepResultFile(const std::string& outDir, const std::string& utf8Path, const SideRead& read) {
  if (outDir.empty() || !read.resultBytes) return {};
  const std::string stem = platform::ToUtf8(platform::SplitPathParts(platform::FromUtf8(utf8Path)).name);
  const std::string target = outDir + "/" + (stem.empty() ? std::string("card") : stem) + ".txt";
  return platform::WriteFileAlways(target, *read.resultBytes) ? std::string() : "cannot write " + target;
}

}  // namespace

CardReport ReadCardImage(const ReaderKind& kind, const std::string& utf8Path, const ReadOptions& options) {
  CardReport report;
  report.file = utf8Path;
  report.kind = &kind;
  if (!platform::IsReadableFile(utf8Path)) {
    report.code = kReaderCannotOpen;
    report.message = "no such file, or not readable";
    return report;
  }
  std::optional<bool> front = options.front;
  report.sideSource = SideSource::kOption;
  if (!front) {
    front = SideFromName(utf8Path);
    report.sideSource = SideSource::kFileName;
  }
  SideRead read;
  if (front) {
    read = ReadSide(kind, utf8Path, *front);
  } else {
    report.sideSource = SideSource::kCard;
    std::optional<SideChoice> choice = ReadEitherSide(kind, utf8Path);
    if (!choice) {
      report.code = kReaderRead;  // both sides gave values
      report.message = "cannot tell the side from the card; give --front or --back";
      return report;
    }
    front = choice->front;
    read = std::move(choice->read);
  }
  report.front = *front;
  const std::string keepProblem = KeepResultFile(options.outDir, utf8Path, read);
  Settle(report, std::move(read));
  if (!keepProblem.empty()) {
    report.status = ReadStatus::kFailed;
    report.message = keepProblem;
  }
  return report;
}

std::string DescribeReaderCode(int32_t code) {
  switch (code) {
    case 1: return "read";
    case 0: return "too few values for the result file";
    case -1: return "no value found, or the result file cannot be created";
    case -2: return "the image cannot be opened, or its layout cannot be analysed";
    case -3: return "no text found on the card";
    case -4: return "the layout-analysis library is missing beside the reader";
    case -5: return "the file is not an image the reader can decode";
    case -6: return "a path is too long for the reader";
    case -7: return "no temporary folder can be made";
    case -16: return "a side settings value is no whole number or outside its range";
    default: return DescribeEngineCode(code) ? DescribeEngineCode(code) : "the reader failed";
  }
}

std::string ReportAsText(const CardReport& report) {
  std::u16string text;
  for (const CardField& field : report.fields) text += field.label + u": " + field.value + u"\n";
  return platform::ToUtf8(text);
}
