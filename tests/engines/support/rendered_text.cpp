#include "tests/engines/support/rendered_text.h"

#include <allheaders.h>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ocr_test_images {

namespace {

constexpr int kDpi = 300;
constexpr int kFontPixels = 46;  // about 11 points at 300 dpi
constexpr int kLineStep = 90;
constexpr int kMargin = 80;

void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "ocr-tests";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

[[noreturn]] void Abort(const std::string& why) {
  std::fprintf(stderr, "rendered_text: %s\n", why.c_str());
  std::abort();
}

Pix* ToBinaryPix(const QImage& grey) {
  Pix* pix = pixCreate(grey.width(), grey.height(), 8);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) pixSetPixel(pix, x, y, row[x]);
  }
  Pix* binary = pixThresholdToBinary(pix, 128);
  pixDestroy(&pix);
  pixSetResolution(binary, kDpi, kDpi);
  return binary;
}

}  // namespace

void SaveTextPage(const std::vector<std::string>& lines, const std::string& path, int turn) {
  EnsureGuiApplication();
  const int width = 1400;
  const int height = kMargin * 2 + kLineStep * static_cast<int>(lines.size());
  QImage image(width, height, QImage::Format_Grayscale8);
  image.fill(255);
  {
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      painter.drawText(kMargin, kMargin + kLineStep * static_cast<int>(i + 1) - 25, QString::fromStdString(lines[i]));
    }
  }
  Pix* page = ToBinaryPix(image);
  if (turn % 360 != 0) {
    Pix* turned = pixRotateOrth(page, (turn / 90) % 4);
    pixDestroy(&page);
    page = turned;
    pixSetResolution(page, kDpi, kDpi);
  }
  const bool tiff = path.size() > 4 && path.compare(path.size() - 4, 4, ".tif") == 0;
  const int failed = pixWrite(path.c_str(), page, tiff ? IFF_TIFF_G4 : IFF_BMP);
  pixDestroy(&page);
  if (failed) Abort("cannot write " + path);
}

void SaveLoneLetter(const std::string& text, const std::string& family, bool bold, const std::string& path) {
  EnsureGuiApplication();
  constexpr int kLetterPixels = 96;
  constexpr int kSide = 40;
  QFont font(QString::fromStdString(family));
  font.setPixelSize(kLetterPixels);
  font.setBold(bold);
  const QFontMetrics metrics(font);
  const QRect ink = metrics.tightBoundingRect(QString::fromStdString(text));
  QImage image(ink.width() + 2 * kSide, ink.height() + 2 * kSide, QImage::Format_Grayscale8);
  image.fill(255);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kSide - ink.left(), kSide - ink.top(), QString::fromStdString(text));
  }
  Pix* page = ToBinaryPix(image);
  const int failed = pixWrite(path.c_str(), page, IFF_BMP);
  pixDestroy(&page);
  if (failed) Abort("cannot write " + path);
}

const std::vector<std::string>& TurkishCardLines() {
  static const std::vector<std::string> lines = {"T.C. KİMLİK NO 12345678901", "SOYADI ÇELİKÖZ", "ADI AYŞE GÜL",
                                                 "DOĞUM YERİ İZMİR"};
  return lines;
}

std::vector<std::string> MismatchedLines(const std::string& text, const std::vector<std::string>& expected) {
  std::vector<std::string> found;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n\f", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(' ');
    if (first != std::string::npos) found.push_back(line.substr(first, last - first + 1));
    start = end + 1;
  }
  std::vector<std::string> mismatched;
  for (const std::string& line : found) {
    if (std::find(expected.begin(), expected.end(), line) == expected.end()) mismatched.push_back("extra: " + line);
  }
  for (const std::string& line : expected) {
    if (std::find(found.begin(), found.end(), line) == found.end()) mismatched.push_back("missing: " + line);
  }
  return mismatched;
}

}  // namespace ocr_test_images
