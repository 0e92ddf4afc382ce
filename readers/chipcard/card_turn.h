#pragma once
// Turning the chip card's trimmed scan: the card is landscape, so a portrait
// scan lies a quarter turn off. Whether the card then stands upright is
// told by its zone (chip_card.cpp); the OCR engine reads the printed fields
// in any turn. Leptonica turns the image, keeping its colours whole.
#include <string>

struct Pix;

/// Turns the image at `path` (BMP) a quarter turn when it is portrait.
/// False when it does not load or cannot be written back.
bool LayCardLandscape(const std::u16string& path);

/// `card` half a turn round, as a new image (null when it fails).
Pix* CardTurnedOver(Pix* card);
