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

const char* AgreementName(ZoneAgreement agreement) {
  switch (agreement) {
    case ZoneAgreement::Agrees: return "agrees";
    case ZoneAgreement::Disagrees: return "disagrees";
    case ZoneAgreement::NotInZone: return "not_in_zone";
    case ZoneAgreement::ZoneNotRead: return "zone_not_read";
  }
  return "zone_not_read";
}

// The zone's parsed fields; a zone that failed its checks hands over none.
QJsonValue ZoneAsJson(const std::optional<MachineReadableZone>& zone) {
  if (!zone) return QJsonValue();
  QJsonObject object;
  object.insert("valid", zone->valid);
  if (!zone->valid) return object;
  const std::pair<const char*, const std::u16string*> parts[] = {
      {"document_code", &zone->documentCode}, {"issuing_state", &zone->issuingState},
      {"document_number", &zone->documentNumber}, {"identity_number", &zone->identityNumber},
      {"birth_date", &zone->birthDate},         {"sex", &zone->sex},
      {"expiry_date", &zone->expiryDate},       {"nationality", &zone->nationality},
      {"surname", &zone->surname},              {"given_names", &zone->givenNames}};
  for (const auto& [name, value] : parts) object.insert(name, ToQString(*value));
  return object;
}

QJsonObject FieldAsJson(const CardField& field) {
  QJsonObject object;
  object.insert("key", field.key.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(field.key)));
  object.insert("label", ToQString(field.label));
  object.insert("value", ToQString(field.value));
  object.insert("check", field.check ? QJsonValue(*field.check) : QJsonValue());
  object.insert("zone", field.zone ? QJsonValue(AgreementName(*field.zone)) : QJsonValue());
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
  object.insert("zone", ZoneAsJson(report.zone));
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
