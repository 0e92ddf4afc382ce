#pragma once
// Printed text for the OCR tests: one line rendered with Qt (offscreen, no
// display needed) into a 300-dpi PNG, black on white, as a scan shows it.
#include <memory>
#include <string>

class QGuiApplication;

namespace outside_test {

// The GUI application that fonts need, without a display; keep one alive
// while rendering.
class OffscreenGui {
 public:
  OffscreenGui();
  ~OffscreenGui();
  OffscreenGui(const OffscreenGui&) = delete;
  OffscreenGui& operator=(const OffscreenGui&) = delete;

 private:
  std::unique_ptr<QGuiApplication> application_;
};

// Renders text in bold DejaVu Sans of pixelSize pixels; false when the file
// cannot be written.
bool RenderTextLine(const std::u16string& text, const std::string& pngPath, int pixelSize = 40);

}  // namespace outside_test
