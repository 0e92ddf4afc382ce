#include "readers/shared/machine_readable_zone_reading.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pix_ptr.h"
#include "platform/text.h"
#include "readers/shared/machine_readable_zone_cells.h"
#include "readers/shared/machine_readable_zone_votes.h"

namespace {

using platform::PixPtr;

// The zone of a TD1 card lies within its lowest 17.9 mm of 54 (ICAO 9303
// part 5); the share below leaves room for a card trimmed a little short.
constexpr double kFootShare = 0.40;
constexpr int kAssumedDpi = 300;
// ICAO sets the zone at ten characters to the inch.
constexpr double kPitchInches = 0.1;
// The engine misreads a line at one size now and then and reads it right at
// another: the foot is read at these sizes until every line is settled
// (machine_readable_zone_votes.h).
constexpr double kReadingScales[] = {1.0, 0.75, 1.33, 0.9, 1.15};
// A line of the engine's with fewer characters than this is a field above
// the zone, or noise.
constexpr std::size_t kShortestZoneLine = 20;

// The zone characters that enclose paper in OCR-B.
constexpr std::string_view kEnclosingCharacters = "ABDOPQR0689";
constexpr const char* kZoneCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<";

struct EngineSymbol {
  std::u16string text;
  int left, right;
};

struct EngineLine {
  int top = 0, bottom = 0;
  std::vector<EngineSymbol> symbols;
  std::u16string Text() const {
    std::u16string text;
    for (const EngineSymbol& symbol : symbols) text += symbol.text;
    return text;
  }
};

// The ink of `binary` in marks about as high as a zone character and no
// wider than one and a half (as PrintedMarks counts them).
PixPtr CharacterSizedMarks(Pix* binary, double pitch) {
  const PixPtr narrow(pixSelectBySize(binary, static_cast<int>(pitch * 1.5), static_cast<int>(pitch * 1.4), 8,
                                      L_SELECT_IF_BOTH, L_SELECT_IF_LTE, nullptr));
  return PixPtr(narrow ? pixSelectBySize(narrow.get(), 0, static_cast<int>(pitch * 0.5), 8, L_SELECT_HEIGHT,
                                         L_SELECT_IF_GTE, nullptr)
                       : nullptr);
}

// The foot turned level by the slant of its character-sized marks alone:
// a card's fine background lines and the dark margins of a scan cropped
// with the card would pull a slant found over all of the ink.
PixPtr Straightened(Pix* foot, double pitch) {
  const PixPtr binary(pixOtsuThreshOnBackgroundNorm(foot, nullptr, 10, 15, 100, 50, 255, 2, 2, 0.1f, nullptr));
  const PixPtr tall(binary ? CharacterSizedMarks(binary.get(), pitch) : nullptr);
  l_float32 degrees = 0, confidence = 0;
  if (!tall || pixFindSkew(tall.get(), &degrees, &confidence) != 0 || confidence < 2.0f) return nullptr;
  constexpr double kRadiansPerDegree = 3.14159265358979 / 180;
  return PixPtr(pixRotate(foot, static_cast<float>(degrees * kRadiansPerDegree), L_ROTATE_AREA_MAP, L_BRING_IN_WHITE,
                          0, 0));
}

PixPtr GreyFoot(Pix* card, double pitch) {
  PixPtr grey(pixConvertTo8(card, 0));
  if (!grey) return nullptr;
  const int width = pixGetWidth(grey.get()), height = pixGetHeight(grey.get());
  const int top = static_cast<int>(height * (1.0 - kFootShare));
  Box* box = boxCreate(0, top, width, height - top);
  PixPtr foot(pixClipRectangle(grey.get(), box, nullptr));
  boxDestroy(&box);
  if (!foot) return nullptr;
  PixPtr straight = Straightened(foot.get(), pitch);
  return straight ? std::move(straight) : std::move(foot);
}

// The lines of the image as the engine reads them in one block, with
// where each character stands.
std::vector<EngineLine> BlockLines(tesseract::TessBaseAPI& api) {
  std::vector<EngineLine> lines;
  api.SetVariable("tessedit_char_whitelist", kZoneCharacters);
  api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
  if (api.Recognize(nullptr) != 0) return lines;
  const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
  if (!it || it->Empty(tesseract::RIL_SYMBOL)) return lines;
  do {
    int left, top, right, bottom;
    if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
      it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom);
      lines.push_back({top, bottom, {}});
    }
    const std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
    it->BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom);
    if (text && !lines.empty()) lines.back().symbols.push_back({platform::FromUtf8(text.get()), left, right});
  } while (it->Next(tesseract::RIL_SYMBOL));
  return lines;
}

// The last three lines long enough to be zone lines, in order.
std::vector<EngineLine> ZoneLinesOf(std::vector<EngineLine> lines) {
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const EngineLine& line) { return line.symbols.size() < kShortestZoneLine; }),
              lines.end());
  if (lines.size() > 3) lines.erase(lines.begin(), lines.end() - 3);
  return lines;
}

// The cell read on its own, in the characters its field may hold.
std::u16string CellAlone(tesseract::TessBaseAPI& api, const ZoneLineCells& cells, int cell, const char* characters) {
  const int margin = (cells.bottom - cells.top) / 4;
  api.SetVariable("tessedit_char_whitelist", characters);
  api.SetPageSegMode(tesseract::PSM_SINGLE_CHAR);
  api.SetRectangle(cells.LeftOf(cell), std::max(0, cells.top - margin), static_cast<int>(cells.pitch),
                   cells.bottom - cells.top + 2 * margin);
  const std::unique_ptr<char[]> text(api.GetUTF8Text());
  std::u16string read = text ? platform::FromUtf8(text.get()) : std::u16string();
  read.erase(std::remove_if(read.begin(), read.end(), [](char16_t c) { return c == u' ' || c == u'\n'; }), read.end());
  return read;
}

bool Holds(std::string_view characters, char16_t c) {
  return characters.find(static_cast<char>(c)) != std::string_view::npos;
}

// The characters of `characters` that enclose paper as the mark does, or
// that do not as it does not.
std::string LikeTheMark(std::string_view characters, bool encloses) {
  std::string alike;
  for (char c : characters)
    if (Holds(kEnclosingCharacters, c) == encloses) alike += c;
  return alike;
}

// One cell that is no filler: the engine's character when the cell's field
// may hold it, else the cell read alone; then put right by OCR-B's shapes.
// A character that encloses paper where the mark does not, or the other
// way round, is wrong: the cell is read alone among those like the mark.
std::u16string CellCharacter(tesseract::TessBaseAPI& api, Pix* binary, const ZoneLineCells& cells, int cell,
                             const char* characters, const std::u16string& engineRead) {
  const bool fits = engineRead.size() == 1 && engineRead != u"<" && Holds(characters, engineRead[0]);
  std::u16string character = fits ? engineRead : CellAlone(api, cells, cell, characters);
  // a cell read alone to nothing keeps the engine's character: the line
  // keeps its length, and the checks judge the character
  if (character.size() != 1) character = engineRead.size() == 1 ? engineRead : character;
  if (character.size() != 1) return character;
  const InkBox& mark = cells.marks[cell];
  const bool encloses = EnclosesPaper(binary, mark);
  if (!mark.empty() && encloses != Holds(kEnclosingCharacters, character[0])) {
    const std::string alike = LikeTheMark(characters, encloses);
    const std::u16string again = alike.empty() ? std::u16string() : CellAlone(api, cells, cell, alike.c_str());
    if (again.size() == 1) character = again;
  }
  const char16_t checked = ShapeChecked(binary, mark, character[0]);
  // S and 8, G and 6 weigh the same in every check digit: where the field
  // may hold both and the shape says otherwise than the engine (a faded
  // bowl looks open), the cell stays unread rather than guessed
  if (AreCheckTwins(checked, character[0]) && Holds(characters, checked) && Holds(characters, character[0]))
    return u"?";
  if (Holds(characters, checked)) character[0] = checked;
  return character;
}

// The line cell by cell. A cell of the filler's shape is a filler (the
// engine runs fillers together or reads them as K); any other is read by
// CellCharacter, from the one character the engine set in it: none, a
// filler, two, or one as wide as two cells get the cell read alone.
std::u16string ZoneLineText(tesseract::TessBaseAPI& api, Pix* binary, const ZoneLineCells& cells,
                            const EngineLine& line, int lineIndex) {
  std::vector<std::u16string> read(kZoneLineCells);
  for (const EngineSymbol& symbol : line.symbols) {
    const int cell = cells.CellOf((symbol.left + symbol.right) / 2.0);
    if (cell < 0 || cell >= kZoneLineCells) continue;
    read[cell] += symbol.right - symbol.left > cells.pitch * 1.4 ? u"??" : symbol.text;
  }
  std::u16string text;
  for (int cell = 0; cell < kZoneLineCells; ++cell) {
    text += IsFillerShape(binary, cells.marks[cell])
                ? u"<"
                : CellCharacter(api, binary, cells, cell, ZoneCellCharacters(lineIndex, cell), read[cell]);
  }
  return text;
}

// The foot with faded print brought up: the paper evened out (glare bands,
// stains), the card's fine background lines closed over (they are thinner
// than a zone character's strokes) and the contrast stretched tile by tile,
// so that grey print on a worn card stands out as black print does. Read
// when the foot as scanned leaves a line unsettled.
PixPtr EvenedFoot(Pix* foot) {
  const PixPtr flat(pixBackgroundNormSimple(foot, nullptr, nullptr));
  const PixPtr closed(flat ? pixCloseGray(flat.get(), 3, 3) : nullptr);
  return PixPtr(closed ? pixContrastNorm(nullptr, closed.get(), 40, 40, 60, 2, 2) : nullptr);
}

// The foot in ink and paper: cut at the level that best splits its
// evened-out grey levels (Otsu), or, for an evened foot whose contrast is
// already stretched tile by tile, at mid-grey: a cut over the whole foot
// would fall below the faded print that the stretching brought up.
PixPtr TwoLevel(Pix* foot, bool evened) {
  constexpr int kMidGrey = 128;
  if (evened) return PixPtr(pixThresholdToBinary(foot, kMidGrey));
  return PixPtr(pixOtsuThreshOnBackgroundNorm(foot, nullptr, 10, 15, 100, 50, 255, 2, 2, 0.1f, nullptr));
}

// The foot with the scan's dark margins that reach its edges (the scanner's
// lid beside a card cut a little wide, the corners a turn brings in) made
// paper, and taken out of `binary`: the engine cuts the whole image at one
// level, and a black margin drags that level below grey zone print.
PixPtr WithoutScanMargins(Pix* foot, Pix* binary) {
  const PixPtr margins(pixExtractBorderConnComps(binary, 8));
  if (!margins) return nullptr;
  // the margin's grey rim too
  const PixPtr wider(pixDilateBrick(nullptr, margins.get(), 7, 7));
  PixPtr paper(pixCopy(nullptr, foot));
  if (!wider || !paper) return nullptr;
  pixPaintThroughMask(paper.get(), wider.get(), 0, 0, 255);
  pixSubtract(binary, binary, margins.get());
  return paper;
}

// The zone's lines as read from the foot at one size, cell by cell where
// the line's cells are found, else as the engine read them; `text` gets
// the engine's reading.
ZoneLines ReadFoot(tesseract::TessBaseAPI& api, Pix* foot, bool evened, int dpi, std::u16string& text) {
  ZoneLines zone;
  const PixPtr binary(TwoLevel(foot, evened));
  if (!binary) return zone;
  const double pitch = dpi * kPitchInches;
  // Of an evened foot the engine reads the character-sized marks alone: the
  // stretching brings up a stain's edge or a glare band's rim as well, and
  // the engine takes the lines for a picture.
  const PixPtr paper = evened ? CharacterSizedMarks(binary.get(), pitch) : WithoutScanMargins(foot, binary.get());
  if (!paper) return zone;
  api.SetImage(paper.get());
  api.SetSourceResolution(dpi);
  const std::vector<EngineLine> lines = BlockLines(api);
  text.clear();
  for (const EngineLine& line : lines) text += line.Text() + u"\n";

  const std::vector<InkBox> marks = PrintedMarks(binary.get(), pitch);
  const std::vector<EngineLine> zoneLines = ZoneLinesOf(lines);
  if (zoneLines.size() != zone.size()) return zone;
  for (std::size_t i = 0; i < zone.size(); ++i) {
    const std::optional<ZoneLineCells> cells = CellsOfLine(marks, zoneLines[i].top, zoneLines[i].bottom, pitch);
    zone[i] = cells ? ZoneLineText(api, binary.get(), *cells, zoneLines[i], static_cast<int>(i)) : zoneLines[i].Text();
  }
  return zone;
}

std::u16string Joined(const ZoneLines& lines) {
  std::u16string text;
  for (const std::u16string& line : lines)
    if (!line.empty()) text += line + u"\n";
  return text;
}

}  // namespace

ZoneReading ReadZoneFromCardBack(Pix* card) {
  // Leptonica's notes on strips without marks ("numaGetIValue: index not
  // valid") would reach the reader's host through its standard error.
  const platform::QuietLeptonica quiet;
  ZoneReading reading;
  if (!card || pixGetWidth(card) < 2 || pixGetHeight(card) < 2) return reading;
  const int dpi = pixGetXRes(card) > 0 ? pixGetXRes(card) : kAssumedDpi;
  const PixPtr foot = GreyFoot(card, dpi * kPitchInches);
  tesseract::TessBaseAPI api;
  if (!foot || api.Init(nullptr, "eng") != 0) return reading;
  // the engine's notes on cells too small to read go nowhere
  api.SetVariable("debug_file", "/dev/null");
  reading.recognised = true;
  ZoneLineVotes votes;
  ZoneLines first;
  const PixPtr evened = EvenedFoot(foot.get());
  for (Pix* image : {foot.get(), evened.get()}) {
    if (!image) continue;
    for (const double scale : kReadingScales) {
      const PixPtr sized(scale == 1.0 ? pixClone(image) : pixScale(image, scale, scale));
      if (!sized) continue;
      std::u16string text;
      const ZoneLines lines = ReadFoot(api, sized.get(), image == evened.get(), static_cast<int>(dpi * scale), text);
      if (reading.text.empty()) {
        reading.text = text;
        first = lines;
      }
      votes.Add(lines, image == evened.get());
      if (votes.AllSettled()) {
        reading.zone = ReadMachineReadableZone(Joined(votes.SettledLines()));
        return reading;
      }
    }
  }
  // what the first reading gave, never valid
  reading.zone = ReadMachineReadableZone(Joined(first));
  reading.zone.valid = false;
  const std::string unsettled = "no two readings agree on every line";
  reading.zone.problem = reading.zone.problem.empty() ? unsettled : reading.zone.problem + "; " + unsettled;
  return reading;
}
