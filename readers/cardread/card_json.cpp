#include "readers/cardread/card_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

const char* StatusName(ReadStatus status) {
  switch (status) {
    case ReadStatus::kRead: return "read";
    case ReadStatus::kEmpty: return "empty";
    case ReadStatus::kFailed: return "failed";
  }
  return "failed";
}

const char* SideSourceName(SideSource source) {
  switch (source) {
    case SideSource::kOption: return "option";
    case SideSource::kFileName: return "file_name";
    case SideSource::kCard: return "card";
  }
  return "option";
}

QJsonObject FieldAsJson(const CardField& field) {
  QJsonObject object;
  object.insert("key", field.key.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(field.key)));
  object.insert("label", ToQString(field.label));
  object.insert("value", ToQString(field.value));
  object.insert("check", field.check ? QJsonValue(*field.check) : QJsonValue());
  return object;
}

QJsonObject ReportAsJsonObject(const CardReport& report) {
  QJsonArray fields;
  for (const CardField& field : report.fields) fields.append(FieldAsJson(field));
  QJsonObject object;
  object.insert("version", kCardJsonVersion);
  object.insert("file", QString::fromStdString(report.file));
  object.insert("kind", report.kind ? report.kind->name : "");
  object.insert("side", report.front ? "front" : "back");
  object.insert("side_from", SideSourceName(report.sideSource));
  object.insert("code", report.code);
  object.insert("status", StatusName(report.status));
  object.insert("message", QString::fromStdString(report.message));
  object.insert("fields", fields);
  return object;
}

}  // namespace

std::string ReportAsJsonLine(const CardReport& report) {
  return QJsonDocument(ReportAsJsonObject(report)).toJson(QJsonDocument::Compact).toStdString();
}

std::string ReportsAsJson(const std::vector<CardReport>& reports) {
  QJsonArray array;
  for (const CardReport& report : reports) array.append(ReportAsJsonObject(report));
  return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}
