#include "card_scans.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <cstdio>

#include "platform/text.h"
#include "support/test_support.h"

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

std::optional<std::vector<std::string>> ReadResultLines(const std::string& path) {
  if (!test_support::FileExists(path)) return std::nullopt;
  const std::string bytes = test_support::ReadBytes(path);
  if (bytes.size() < 2 || bytes.substr(0, 2) != "\xFF\xFE" || bytes.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 2; i < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(u"\r\n", start);
    if (end == std::u16string::npos) return std::nullopt;  // every line ends in CR LF
    lines.push_back(platform::ToUtf8(std::u16string_view(text).substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

}  // namespace card_scans
