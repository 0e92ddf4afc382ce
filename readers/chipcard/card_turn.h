#pragma once
// Turning the chip card's trimmed scan in place: the card is landscape, so a
// portrait scan lies a quarter turn off; whether it then stands upright is
// told by its zone (chip_card.cpp). The OCR engine reads the printed fields
// in any turn.
#include <string>

/// Turns the image at `path` (BMP) a quarter turn when it is portrait.
/// False when it does not load.
bool LayCardLandscape(const std::u16string& path);

/// Turns the image at `path` (BMP) half a turn. False when it does not load.
bool TurnCardOver(const std::u16string& path);
