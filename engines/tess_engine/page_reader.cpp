#include "engines/tess_engine/page_reader.h"

#include <allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/renderer.h>
#include <tesseract/resultiterator.h>
#include <unistd.h>
#include <cstdio>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/tess_engine/rtf_text.h"
#include "platform/files.h"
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

// A private folder beside the output, so the finished file can be renamed
// into place; removed by the destructor.
class StagingFolder {
 public:
  explicit StagingFolder(const std::string& outputPath) {
    const std::size_t slash = outputPath.rfind('/');
    std::string pattern =
        (slash == std::string::npos ? std::string(".") : outputPath.substr(0, slash)) + "/.ocr-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StagingFolder() {
    if (path_.empty()) return;
    std::remove((path_ + "/page.pdf").c_str());
    std::remove((path_ + "/page.txt").c_str());
    std::remove((path_ + "/page.rtf").c_str());
    ::rmdir(path_.c_str());
  }
  bool valid() const { return !path_.empty(); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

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
  if (page_) pixDestroy(&page_);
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
  hasReading_ = false;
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

bool PageReader::ReadFile(const std::string& imagePath, const ReadOptions& options, std::string* error) {
  hasReading_ = false;
  if (!api_) {
    *error = "no OCR language is loaded";
    return false;
  }
  const PixPtr raw(pixRead(imagePath.c_str()));
  if (!raw) {
    *error = "cannot read the image " + imagePath;
    return false;
  }
  const int fileDpi = pixGetYRes(raw.get());
  resolution_ = (options.force300Dpi || fileDpi <= 0) ? kAssumedDpi : fileDpi;
  const PixPtr straight = options.straighten ? Straightened(raw.get()) : PixPtr(pixClone(raw.get()));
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

  if (page_) pixDestroy(&page_);
  page_ = best.pix.release();
  appliedTurn_ = best.turn;
  meanConfidence_ = best.confidence;
  hasReading_ = true;
  return true;
}

bool PageReader::WriteDocument(const std::string& outputPath, OutputFormat format, std::string* error) {
  if (!hasReading_) {
    *error = "no page has been read";
    return false;
  }
  const StagingFolder staging(outputPath);
  if (!staging.valid()) {
    *error = "cannot write beside " + outputPath;
    return false;
  }
  std::string staged;
  if (format == OutputFormat::Pdf) {
    // The API takes ownership of the image it is given: hand it its own reference.
    api_->SetInputImage(pixClone(page_));
    // The renderer appends ".pdf" to the base name it is given.
    auto renderer = std::make_unique<tesseract::TessPDFRenderer>(staging.File("page").c_str(), api_->GetDatapath(),
                                                                 /*textonly=*/false);
    const bool written = renderer->happy() && renderer->BeginDocument("") && renderer->AddImage(api_.get()) &&
                         renderer->EndDocument() && renderer->happy();
    renderer.reset();  // closes the file
    if (!written) {
      *error = "cannot write the PDF " + outputPath;
      return false;
    }
    staged = staging.File("page.pdf");
  } else {
    const std::unique_ptr<char[]> text(api_->GetUTF8Text());
    const std::string utf8 = text ? text.get() : "";
    staged = staging.File(format == OutputFormat::Text ? "page.txt" : "page.rtf");
    if (!platform::WriteFileAlways(staged, format == OutputFormat::Text ? utf8 : RtfDocumentForText(utf8))) {
      *error = "cannot write " + outputPath;
      return false;
    }
  }
  if (std::rename(staged.c_str(), outputPath.c_str()) != 0) {
    *error = "cannot place " + outputPath;
    return false;
  }
  return true;
}

}  // namespace tess_engine
