#pragma once
// Which way up a licence front lies, for the class-letter area.
struct Pix;

namespace zone_probe {

struct LetterArea;

// True when the landscape two-level card (1 bpp, ink = 1) lies upside
// down. Leptonica's count of ascenders against descenders decides when it
// is decisive (it needs mixed-case print); otherwise the class area does:
// a licence carries it in its lower half, so an area above the middle
// means the card is turned.
bool LiesUpsideDown(Pix* landscape, const LetterArea& area);

}  // namespace zone_probe
