#include "readers/cardread/card_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "platform/modules.h"
#include "platform/text.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/engine_codes.h"

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<bool> CheckNumber(const ReaderKind& kind, const std::vector<ResultLine>& fields) {
  if (!kind.checkedLabel || !kind.checkNumber) return std::nullopt;
  for (const ResultLine& field : fields) {
    if (field.label == kind.checkedLabel) return kind.checkNumber(field.value);
  }
  return std::nullopt;
}

}  // namespace

CardReport ReadCardImage(const ReaderKind& kind, const std::string& utf8Path) {
  CardReport report;
  report.file = utf8Path;
  const std::u16string image = platform::FromUtf8(utf8Path);
  report.front = IsFrontImage(image);
  const std::u16string ini = platform::FromUtf8(platform::HostExecutableDir()) + kind.iniName;
  char16_t resultPath[kReaderPathUnits + 1] = {};
  report.code = kind.entry(image.c_str(), ini.c_str(), resultPath, kReaderPathUnits);
  if (resultPath[0] != u'\0') {
    if (auto fields = ReadResultFile(platform::ToUtf8(platform::WideView(resultPath)))) report.fields = *fields;
  }
  report.numberValid = CheckNumber(kind, report.fields);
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
  for (const ResultLine& field : report.fields) text += field.label + u": " + field.value + u"\n";
  return platform::ToUtf8(text);
}

std::string ReportsAsJson(const std::vector<CardReport>& reports) {
  QJsonArray array;
  for (const CardReport& report : reports) {
    QJsonObject fields;
    for (const ResultLine& field : report.fields) fields.insert(ToQString(field.label), ToQString(field.value));
    QJsonObject object;
    object.insert("file", QString::fromStdString(report.file));
    object.insert("side", report.front ? "front" : "back");
    object.insert("code", report.code);
    object.insert("fields", fields);
    object.insert("numberValid", report.numberValid ? QJsonValue(*report.numberValid) : QJsonValue());
    array.append(object);
  }
  return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}
