#include "tests/outside/rendered_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>
#include <memory>

namespace outside_test {
namespace {
int g_argc = 1;
char g_name[] = "outside_test";
char* g_argv[] = {g_name, nullptr};
}  // namespace

OffscreenGui::OffscreenGui() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  application_ = std::make_unique<QGuiApplication>(g_argc, g_argv);
}

OffscreenGui::~OffscreenGui() = default;

bool RenderTextLine(const std::u16string& text, const std::string& pngPath, int pixelSize) {
  const QString line = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  QFont font("DejaVu Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int margin = pixelSize * 2;
  QImage image(metrics.horizontalAdvance(line) + 2 * margin, metrics.height() + 2 * margin, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dotsPerMetre = 11811;  // 300 dpi
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), line);
  }
  return image.save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace outside_test
