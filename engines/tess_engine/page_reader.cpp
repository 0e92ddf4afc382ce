#include "engines/tess_engine/page_reader.h"

#include <allheaders.h>
#include <cstdio>
#include <tesseract/baseapi.h>
#include <tesseract/renderer.h>
#include <unistd.h>

#include "engines/tess_engine/rtf_text.h"
#include "platform/files.h"

namespace tess_engine {

namespace {

constexpr int kAssumedDpi = 300;
// A reading this sure of its words is taken without trying other turns:
// recognition of a page that lies the wrong way reads as low-confidence
// garbage, while Tesseract's own orientation check confuses 0 and 180
// degrees on text printed in capitals.
constexpr int kGoodConfidence = 70;

struct PixDeleter {
  void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

int WordCount(tesseract::TessBaseAPI& api) {
  std::unique_ptr<int[]> confidences(api.AllWordConfidences());
  int count = 0;
  while (confidences && confidences[count] >= 0) ++count;
  return count;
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
    std::string pattern = (slash == std::string::npos ? std::string(".") : outputPath.substr(0, slash)) +
                          "/.ocr-XXXXXX";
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
  int confidence = 0;
  int words = 0;
};

PageReader::PageReader() {
  // Leptonica's notes ("rotate by shear") are not for the engine's users.
  setMsgSeverity(L_SEVERITY_WARNING);
}

PageReader::~PageReader() {
  if (api_) api_->End();
  if (page_) pixDestroy(&page_);
}

bool PageReader::UseLanguage(const std::string& languageCode) {
  if (api_ && languageCode == languageCode_) return true;
  auto api = std::make_unique<tesseract::TessBaseAPI>();
  if (api->Init(nullptr, languageCode.c_str()) != 0) return false;
  // Cards carry fields at fixed line positions: let Tesseract find the
  // blocks and their lines itself, without its orientation check.
  api->SetPageSegMode(tesseract::PSM_AUTO);
  if (api_) api_->End();
  api_ = std::move(api);
  languageCode_ = languageCode;
  hasReading_ = false;
  return true;
}

PageReader::Reading PageReader::ReadTurned(Pix* upright, int turn) {
  Reading reading;
  reading.turn = turn;
  reading.pix.reset(turn == 0 ? pixClone(upright) : pixRotateOrth(upright, turn / 90));
  api_->SetImage(reading.pix.get());
  api_->SetSourceResolution(resolution_);
  api_->Recognize(nullptr);
  reading.confidence = api_->MeanTextConf();
  reading.words = WordCount(*api_);
  return reading;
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
  const PixPtr page = options.straighten ? Straightened(raw.get()) : PixPtr(pixClone(raw.get()));

  Reading best = ReadTurned(page.get(), 0);
  if (best.words == 0) {
    // A lone large letter (a class area) is missed by the page layout.
    api_->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    best = ReadTurned(page.get(), 0);
    api_->SetPageSegMode(tesseract::PSM_AUTO);
  }
  if (options.orient && best.words > 0 && best.confidence < kGoodConfidence) {
    int lastRead = 0;
    for (const int turn : {180, 90, 270}) {
      Reading candidate = ReadTurned(page.get(), turn);
      lastRead = turn;
      if (candidate.confidence > best.confidence) best = std::move(candidate);
      if (best.confidence >= kGoodConfidence) break;
    }
    if (lastRead != best.turn) best = ReadTurned(page.get(), best.turn);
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
    auto renderer = std::make_unique<tesseract::TessPDFRenderer>(staging.File("page").c_str(),
                                                                 api_->GetDatapath(), /*textonly=*/false);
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
