#include "tests/cardgen/card_generator.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <stdexcept>

#include "tests/cardgen/card_faces.h"
#include "tests/cardgen/card_holder.h"
#include "tests/cardgen/card_style.h"
#include "tests/cardgen/card_wear.h"
#include "tests/cardgen/family_style.h"
#include "tests/cardgen/scan_conditions.h"

namespace cardgen {
namespace {

// Independent random streams of one card seed.
enum Stream : uint64_t {
  kLookStream = 2,
  kFrontPaintStream = 3,
  kBackPaintStream = 4,
  kScanStream = 10,
  kFamilyStream = 20,  // plus the family's number: each family its own
};

QImage PaintFace(const CardRequest& request, const CardHolder& holder, const CardStyle& style) {
  const bool front = request.side == CardSide::Front;
  RandomSource random(MixSeed(request.seed, front ? kFrontPaintStream : kBackPaintStream));
  if (request.kind == CardKind::IdentityCard)
    return front ? PaintIdFront(holder, style, random) : PaintIdBack(holder, style, random);
  if (request.kind == CardKind::ChipIdentityCard)
    return front ? PaintChipIdFront(holder, style, random) : PaintChipIdBack(holder, style, random);
  if (request.kind == CardKind::CardLicence)
    return front ? PaintCardLicenceFront(holder, style, random) : PaintCardLicenceBack(holder, style, random);
  return front ? PaintLicenceFront(holder, style, random) : PaintLicenceBack(holder, style, random);
}

std::vector<TruthField> Truth(const CardRequest& request, const CardHolder& holder) {
  const bool front = request.side == CardSide::Front;
  if (request.kind == CardKind::IdentityCard) return front ? IdFrontTruth(holder) : IdBackTruth(holder);
  if (request.kind == CardKind::ChipIdentityCard) return front ? ChipIdFrontTruth(holder) : ChipIdBackTruth(holder);
  if (request.kind == CardKind::CardLicence) return front ? CardLicenceFrontTruth(holder) : CardLicenceBackTruth(holder);
  return front ? LicenceFrontTruth(holder) : LicenceBackTruth(holder);
}

bool SaveAtomically(QSaveFile& file, const QByteArray& bytes, std::string* error) {
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    if (error) *error = "cannot write " + file.fileName().toStdString() + ": " + file.errorString().toStdString();
    file.cancelWriting();
    return false;
  }
  return true;
}

}  // namespace

void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "cardgen";
  static char* argv[] = {name, nullptr};
  // lives as long as the process: fonts and painting need it to the end
  new QGuiApplication(argc, argv);
}

bool IsValidTurn(int degrees) { return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270; }

GeneratedScan GenerateScan(const CardRequest& request) {
  if (!IsValidTurn(request.turnDegrees))
    throw std::invalid_argument("turn must be 0, 90, 180 or 270 degrees, not " + std::to_string(request.turnDegrees));
  EnsureGuiApplication();
  const CardHolder holder = MakeCardHolder(request.seed);
  const bool hard = request.level == ScanLevel::Hard;
  Paper paper = Paper::Licence;
  if (request.kind == CardKind::IdentityCard) paper = holder.female ? Paper::Pink : Paper::Blue;

  RandomSource look(MixSeed(request.seed, kLookStream));
  const uint64_t familySeed = MixSeed(request.seed, kFamilyStream + static_cast<uint64_t>(request.family));
  const CardStyle style = MakeFamilyStyle(request.family, paper, hard, look, familySeed);
  QImage card = PaintFace(request, holder, style);
  RandomSource wearRandom(MixSeed(style.extrasSeed, 6));
  WearCard(card, style.wear, wearRandom);

  const uint64_t scanStream = kScanStream + (request.side == CardSide::Back ? 2 : 0) + (hard ? 1 : 0);
  RandomSource scanRandom(MixSeed(request.seed, scanStream));
  ScanConditions conditions = MakeScanConditions(hard, request.turnDegrees, scanRandom);
  conditions.streaks = style.wear.scannerStreaks;
  conditions.moire = style.wear.moire;

  GeneratedScan scan;
  scan.image = ScanCard(card, conditions, scanRandom);
  scan.truth = Truth(request, holder);
  if (paper == Paper::Pink) scan.colourLetter = 'W';
  if (paper == Paper::Blue) scan.colourLetter = 'M';
  return scan;
}

std::string TruthText(const GeneratedScan& scan) {
  std::string text;
  for (const TruthField& field : scan.truth) text += field.Line() + "\n";
  return text;
}

std::string TruthPathFor(const std::string& bmpPath) {
  const size_t slash = bmpPath.find_last_of('/');
  const size_t dot = bmpPath.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? bmpPath.substr(0, dot) : bmpPath) + ".truth";
}

bool WriteScan(const GeneratedScan& scan, const std::string& bmpPath, std::string* error) {
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  if (!scan.image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    if (error) *error = "cannot encode the scan as BMP";
    return false;
  }
  const QString imagePath = QString::fromStdString(bmpPath);
  QSaveFile imageFile(imagePath);
  QSaveFile truthFile(QString::fromStdString(TruthPathFor(bmpPath)));
  if (!SaveAtomically(imageFile, bmp, error)) return false;
  if (!SaveAtomically(truthFile, QByteArray::fromStdString(TruthText(scan)), error)) {
    imageFile.cancelWriting();
    return false;
  }
  if (!imageFile.commit()) {
    if (error) *error = "cannot write " + bmpPath + ": " + imageFile.errorString().toStdString();
    truthFile.cancelWriting();
    return false;
  }
  if (!truthFile.commit()) {
    if (error) *error = "cannot write " + TruthPathFor(bmpPath) + ": " + truthFile.errorString().toStdString();
    QFile::remove(imagePath);  // a scan without its truth would be misleading
    return false;
  }
  return true;
}

}  // namespace cardgen
