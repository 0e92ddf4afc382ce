#include "readers/chipcard/card_turn.h"

#include <leptonica/allheaders.h>

#include "platform/pix_ptr.h"
#include "platform/text.h"

bool LayCardLandscape(const std::u16string& path) {
  const std::string file = platform::ToUtf8(path);
  const platform::PixPtr card(pixRead(file.c_str()));
  if (!card) return false;
  if (pixGetWidth(card.get()) >= pixGetHeight(card.get())) return true;
  const platform::PixPtr turned(pixRotateOrth(card.get(), 1));
  return turned && pixWrite(file.c_str(), turned.get(), IFF_BMP) == 0;
}

Pix* CardTurnedOver(Pix* card) { return pixRotate180(nullptr, card); }
