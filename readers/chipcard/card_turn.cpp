#include "readers/chipcard/card_turn.h"

#include "plumbline/image_special_calc.h"

namespace {

bool TurnAndSave(const std::u16string& path, bool onlyWhenPortrait, int degrees) {
  CImageSpecialCalc image;
  if (!image.LoadImageW(path.c_str())) return false;
  if (onlyWhenPortrait && image.GetWidth() >= image.GetHeight()) return true;
  image.Rotate(degrees);
  return image.SaveToFile(path.c_str(), u"bmp") != 0;
}

}  // namespace

bool LayCardLandscape(const std::u16string& path) { return TurnAndSave(path, true, 90); }

bool TurnCardOver(const std::u16string& path) { return TurnAndSave(path, false, 180); }
