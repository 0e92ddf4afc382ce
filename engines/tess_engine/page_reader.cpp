#include "engines/tess_engine/page_reader.h"

#include <allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/tess_engine/image_pages.h"
#include "engines/tess_engine/staged_document.h"
#include "platform/pix_ptr.h"

namespace tess_engine {

namespace {

constexpr int kAssumedDpi = 300;
// A reading this sure of its words is taken without trying other turns:
// recognition of a page that lies the wrong way reads as low-confidence
// garbage, while Tesseract's own orientation check confuses 0 and 180
// degrees on text printed in capitals.
constexpr int kGoodConfidence = 70;
// ... over at least this many sure letters: a page lying on its side can
// give a sure speck or two.
constexpr int kTrustedLetters = 8;
// A word read at least this surely counts its letters as sure ones.
constexpr float kSureWordConfidence = 60.0f;
// Another turn replaces the page as given only when it reads at least
// twice as many sure letters, and a few more: the caller has usually
// stood the page upright already, and a faint or broken upright page reads
// badly in every turn (Tesseract also finds sideways lines on its own, so
// a quarter turn reads about as well as the page as given).
constexpr int kTurnWinFactor = 2;
constexpr int kTurnWinMargin = 5;
// A two-level page of fewer marks than this (a licence's class letter area:
// one or two) cannot read the kTurnWinMargin more sure letters another turn
// needs to win, so its other turns are not read.
constexpr int kFewestMarksForTurns = 3;

using platform::PixPtr;

int WordCount(tesseract::TessBaseAPI& api) {
  std::unique_ptr<int[]> confidences(api.AllWordConfidences());
  int count = 0;
  while (confidences && confidences[count] >= 0) ++count;
  return count;
}

int CharacterCount(const char* utf8) {
  int count = 0;
  for (const char* c = utf8; *c; ++c) count += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
  return count;
}

// Letters of the words read with confidence: a fairer measure of a turn
// than the mean confidence, which a few short garbage words can lift.
int SureLetterCount(tesseract::TessBaseAPI& api) {
  const std::unique_ptr<tesseract::ResultIterator> words(api.GetIterator());
  if (!words || words->Empty(tesseract::RIL_WORD)) return 0;
  int count = 0;
  do {
    if (words->Confidence(tesseract::RIL_WORD) < kSureWordConfidence) continue;
    const std::unique_ptr<char[]> text(words->GetUTF8Text(tesseract::RIL_WORD));
    if (text) count += CharacterCount(text.get());
  } while (words->Next(tesseract::RIL_WORD));
  return count;
}

// Specks smaller than this (in both directions) are dust unless they sit
// near a larger mark: dots and cedillas just above or below their letter,
// full stops and commas beside digits (in a typewriter face the stop sits
// in the middle of a full-width cell).
constexpr double kSpeckMillimetres = 0.5;
constexpr double kSpeckReachAcrossMillimetres = 2.5;
constexpr double kSpeckReachUpDownMillimetres = 1.0;

int PixelsFor(double millimetres, int dpi) { return std::max(1, static_cast<int>(millimetres * dpi / 25.4 + 0.5)); }

// The page without isolated specks: Tesseract reads scanner dust and paper
// fibres beside a value as extra marks ("." or "-") that end up in fields.
PixPtr WithoutLooseSpecks(Pix* page, int dpi) {
  if (pixGetDepth(page) != 1) return PixPtr(pixClone(page));
  const int speck = PixelsFor(kSpeckMillimetres, dpi);
  const int across = PixelsFor(kSpeckReachAcrossMillimetres, dpi);
  const int upDown = PixelsFor(kSpeckReachUpDownMillimetres, dpi);
  const PixPtr marks(pixSelectBySize(page, speck, speck, 8, L_SELECT_IF_EITHER, L_SELECT_IF_GT, nullptr));
  if (!marks) return PixPtr(pixClone(page));
  const PixPtr nearMarks(pixDilateBrick(nullptr, marks.get(), 2 * across + 1, 2 * upDown + 1));
  PixPtr kept(pixAnd(nullptr, page, nearMarks.get()));  // specks near marks, and the marks themselves
  if (!kept) return PixPtr(pixClone(page));
  return kept;
}

// Whether another turn of the page could ever replace it: false for a
// two-level page of fewer than kFewestMarksForTurns marks.
bool OtherTurnsCanWin(Pix* page) {
  if (pixGetDepth(page) != 1) return true;
  l_int32 marks = 0;
  if (pixCountConnComp(page, 8, &marks) != 0) return true;
  return marks >= kFewestMarksForTurns;
}

PixPtr Straightened(Pix* page) {
  Pix* deskewed = pixDeskew(page, 0);
  return PixPtr(deskewed ? deskewed : pixClone(page));
}

}  // namespace

struct PageReader::Reading {
  PixPtr pix;
  int turn = 0;
  tesseract::PageSegMode mode = tesseract::PSM_AUTO;
  int confidence = 0;
  int words = 0;
  int sureLetters = 0;

  bool ClearlyBetterThan(const Reading& other) const {
    return sureLetters >= kTurnWinFactor * other.sureLetters && sureLetters >= other.sureLetters + kTurnWinMargin;
  }
  bool Trusted() const { return confidence >= kGoodConfidence && sureLetters >= kTrustedLetters; }
};

PageReader::PageReader() {
  // Leptonica's and Tesseract's notes ("rotate by shear", "Empty page!!",
  // "Estimating resolution as ...") would reach the host through our
  // standard error; the engine reports its own failures.
  setMsgSeverity(L_SEVERITY_NONE);
}

PageReader::~PageReader() {
  if (api_) api_->End();
}

bool PageReader::UseLanguage(const std::string& languageCode) {
  if (api_ && languageCode == languageCode_) return true;
  auto api = std::make_unique<tesseract::TessBaseAPI>();
  // Tesseract's debug output goes to this file; /dev/null silences it.
  api->SetVariable("debug_file", "/dev/null");
  // Names, numbers and codes are not dictionary words: the word lists only
  // pull readings towards common words (and take time to load).
  std::vector<std::string> names = {"load_system_dawg", "load_freq_dawg"};
  std::vector<std::string> values = {"0", "0"};
  if (api->Init(nullptr, languageCode.c_str(), tesseract::OEM_DEFAULT, nullptr, 0, &names, &values, false) != 0) {
    return false;
  }
  if (api_) api_->End();
  api_ = std::move(api);
  languageCode_ = languageCode;
  return true;
}

PageReader::Reading PageReader::ReadTurned(Pix* upright, int turn, tesseract::PageSegMode mode) {
  Reading reading;
  reading.turn = turn;
  reading.mode = mode;
  reading.pix.reset(turn == 0 ? pixClone(upright) : pixRotateOrth(upright, turn / 90));
  api_->SetPageSegMode(mode);
  api_->SetImage(reading.pix.get());
  api_->SetSourceResolution(resolution_);
  api_->Recognize(nullptr);
  reading.confidence = api_->MeanTextConf();
  reading.words = WordCount(*api_);
  reading.sureLetters = SureLetterCount(*api_);
  return reading;
}

PageReader::Reading PageReader::ReadLoneMark(Pix* page) {
  // A page holding only a large letter or two (a licence's class area) has
  // no block for the page layout to find, and a single-block reading still
  // loses a lone bold or serif capital; reading the page as one line, one
  // word or one character does not. Only pages that gave no words come
  // here, so ordinary pages pay nothing.
  Reading best;
  for (const tesseract::PageSegMode mode :
       {tesseract::PSM_SINGLE_LINE, tesseract::PSM_SINGLE_WORD, tesseract::PSM_SINGLE_CHAR}) {
    best = ReadTurned(page, 0, mode);
    if (best.words > 0) break;
  }
  return best;
}

PageReader::Reading PageReader::ReadBestTurn(Pix* page, Reading best) {
  int lastRead = best.turn;
  for (const int turn : {180, 90, 270}) {
    Reading candidate = ReadTurned(page, turn, best.mode);
    lastRead = turn;
    if (candidate.ClearlyBetterThan(best)) best = std::move(candidate);
    if (best.Trusted()) break;
  }
  // The document is written from Tesseract's last recognition.
  if (lastRead != best.turn) best = ReadTurned(page, best.turn, best.mode);
  return best;
}

bool PageReader::ReadIntoDocument(const std::string& imagePath, const ReadOptions& options,
                                  const std::string& outputPath, OutputFormat format, std::string* error) {
  if (!api_) {
    *error = "no OCR language is loaded";
    return false;
  }
  const int pages = ImagePageCount(imagePath);
  if (pages <= 0) {
    *error = "cannot read the image " + imagePath;
    return false;
  }
  StagedDocument document(outputPath, format, api_->GetDatapath());
  if (!document.Ready(error)) return false;
  for (int index = 0; index < pages; ++index) {
    const PixPtr raw = ReadImagePage(imagePath, index);
    if (!raw) {
      *error = "cannot read page " + std::to_string(index + 1) + " of the image " + imagePath;
      return false;
    }
    const PixPtr page = ReadPage(raw.get(), options);
    if (!document.AddPage(*api_, page.get(), error)) return false;
  }
  return document.Finish(error);
}

PixPtr PageReader::ReadPage(Pix* raw, const ReadOptions& options) {
  const int fileDpi = pixGetYRes(raw);
  resolution_ = (options.force300Dpi || fileDpi <= 0) ? kAssumedDpi : fileDpi;
  const PixPtr straight = options.straighten ? Straightened(raw) : PixPtr(pixClone(raw));
  const PixPtr page = WithoutLooseSpecks(straight.get(), resolution_);

  // Cards carry fields at fixed line positions, without Tesseract's
  // orientation check. On a card side its block finding splits lines
  // around a seal or a photo and drops the pieces: read as one column, the
  // lines stay whole.
  const tesseract::PageSegMode layout = options.oneColumn ? tesseract::PSM_SINGLE_COLUMN : tesseract::PSM_AUTO;
  Reading best = ReadTurned(page.get(), 0, layout);
  const bool tryTurns = options.orient && !best.Trusted() && OtherTurnsCanWin(page.get());
  // Read as one column, a page lying on its side gives no words at all.
  if (tryTurns) best = ReadBestTurn(page.get(), std::move(best));
  if (best.words == 0) {
    best = ReadLoneMark(page.get());
    if (tryTurns && best.words > 0 && !best.Trusted()) best = ReadBestTurn(page.get(), std::move(best));
  }
  return std::move(best.pix);
}

}  // namespace tess_engine
