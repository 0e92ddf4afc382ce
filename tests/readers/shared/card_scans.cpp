#include "card_scans.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <cstdio>

#include "platform/text.h"
#include "tests/support/test_support.h"

namespace card_scans {

uint64_t SeedWithColour(char letter, uint64_t from) {
  for (uint64_t seed = from;; ++seed) {
    cardgen::CardRequest request;
    request.seed = seed;
    if (cardgen::GenerateScan(request).colourLetter == letter) return seed;
  }
}

std::vector<cardgen::TruthField> WriteCard(const cardgen::CardRequest& request, const std::string& path) {
  const cardgen::GeneratedScan scan = cardgen::GenerateScan(request);
  std::string error;
  const bool tiff = path.size() > 4 && path.substr(path.size() - 4) == ".tif";
  if (!tiff) {
    EXPECT_TRUE(cardgen::WriteScan(scan, path, &error)) << error;
    return scan.truth;
  }
  const std::string bmp = path + ".bmp";
  EXPECT_TRUE(cardgen::WriteScan(scan, bmp, &error)) << error;
  Pix* pix = pixRead(bmp.c_str());
  EXPECT_NE(pix, nullptr);
  pixWrite(path.c_str(), pix, IFF_TIFF_ZIP);
  pixDestroy(&pix);
  std::remove(bmp.c_str());
  std::remove(cardgen::TruthPathFor(bmp).c_str());
  return scan.truth;
}

void WriteBlankCard(const std::string& path) {
  Pix* pix = pixCreate(700, 1050, 32);
  pixSetAllArbitrary(pix, 0x20202000);
  Box* card = boxCreate(40, 40, 620, 970);
  pixSetInRectArbitrary(pix, card, 0xE8E0F000);
  pixSetResolution(pix, 300, 300);
  pixWrite(path.c_str(), pix, IFF_BMP);
  boxDestroy(&card);
  pixDestroy(&pix);
}

}  // namespace card_scans
