#include "launcher/sane_scan_source.h"

#include <leptonica/allheaders.h>
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>

#include "launcher/file_scan_source.h"

namespace launcher {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

bool Contains(std::string_view text, std::string_view part) { return Lowered(text).find(part) != std::string::npos; }

std::vector<ScannerInfo> ListScanners() {
  const SANE_Device** devices = nullptr;
  std::vector<ScannerInfo> scanners;
  if (sane_get_devices(&devices, SANE_TRUE) != SANE_STATUS_GOOD || !devices) return scanners;
  for (const SANE_Device** device = devices; *device; ++device) {
    const SANE_Device* d = *device;
    scanners.push_back({d->name ? d->name : "", d->vendor ? d->vendor : "", d->model ? d->model : ""});
  }
  return scanners;
}

// Index of an active, settable option by its well-known name, or -1.
SANE_Int SettableOption(SANE_Handle handle, const char* name, const SANE_Option_Descriptor** found) {
  for (SANE_Int index = 1;; ++index) {
    const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, index);
    if (!option) return -1;
    if (option->name && std::strcmp(option->name, name) == 0) {
      if (!SANE_OPTION_IS_ACTIVE(option->cap) || !SANE_OPTION_IS_SETTABLE(option->cap)) return -1;
      *found = option;
      return index;
    }
  }
}

// Sets a string-list option to the first of its values that pick accepts.
void SetListOption(SANE_Handle handle, const char* name, const std::function<bool(std::string_view)>& pick) {
  const SANE_Option_Descriptor* option = nullptr;
  const SANE_Int index = SettableOption(handle, name, &option);
  if (index < 0 || option->type != SANE_TYPE_STRING || option->constraint_type != SANE_CONSTRAINT_STRING_LIST) return;
  for (const SANE_String_Const* value = option->constraint.string_list; *value; ++value) {
    if (!pick(*value)) continue;
    std::vector<char> buffer(std::max<size_t>(option->size, std::strlen(*value) + 1), '\0');
    std::memcpy(buffer.data(), *value, std::strlen(*value));
    sane_control_option(handle, index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
    return;
  }
}

void SetResolution(SANE_Handle handle, int dpi) {
  const SANE_Option_Descriptor* option = nullptr;
  const SANE_Int index = SettableOption(handle, SANE_NAME_SCAN_RESOLUTION, &option);
  if (index < 0 || option->size != sizeof(SANE_Word)) return;
  SANE_Word value = option->type == SANE_TYPE_FIXED ? SANE_FIX(dpi) : dpi;
  if (option->type == SANE_TYPE_INT || option->type == SANE_TYPE_FIXED)
    sane_control_option(handle, index, SANE_ACTION_SET_VALUE, &value, nullptr);
}

int CurrentResolution(SANE_Handle handle) {
  for (SANE_Int index = 1;; ++index) {
    const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, index);
    if (!option) return 0;
    if (!option->name || std::strcmp(option->name, SANE_NAME_SCAN_RESOLUTION) != 0) continue;
    SANE_Word value = 0;
    if (option->size != sizeof(SANE_Word) ||
        sane_control_option(handle, index, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
      return 0;
    return option->type == SANE_TYPE_FIXED ? static_cast<int>(SANE_UNFIX(value) + 0.5) : value;
  }
}

// One sample of a row, scaled to 8 bits.
l_int32 SampleAt(const uint8_t* row, int depth, int sampleIndex) {
  if (depth == 16) {
    uint16_t sample;
    std::memcpy(&sample, row + 2 * sampleIndex, 2);  // SANE sends native byte order
    return sample >> 8;
  }
  return row[sampleIndex];
}

// Builds the page from one complete grey or RGB frame.
PixPtr PixFromFrame(const SANE_Parameters& frame, const std::vector<uint8_t>& data, int lines) {
  const int width = frame.pixels_per_line;
  const bool colour = frame.format == SANE_FRAME_RGB;
  const int depth = frame.depth == 1 ? 1 : (colour ? 32 : 8);
  PixPtr page(pixCreate(width, lines, depth));
  if (!page) return nullptr;
  for (int y = 0; y < lines; ++y) {
    const uint8_t* row = data.data() + static_cast<size_t>(y) * frame.bytes_per_line;
    l_uint32* line = pixGetData(page.get()) + static_cast<size_t>(y) * pixGetWpl(page.get());
    for (int x = 0; x < width; ++x) {
      if (depth == 1) {
        // In SANE's line-art a set bit is black, as is Leptonica's ink.
        if (row[x / 8] & (0x80 >> (x % 8))) SET_DATA_BIT(line, x);
      } else if (colour) {
        composeRGBPixel(SampleAt(row, frame.depth, 3 * x), SampleAt(row, frame.depth, 3 * x + 1),
                        SampleAt(row, frame.depth, 3 * x + 2), line + x);
      } else {
        SET_DATA_BYTE(line, x, SampleAt(row, frame.depth, x));
      }
    }
  }
  return page;
}

bool IsSupportedFrame(const SANE_Parameters& frame) {
  const bool format = frame.format == SANE_FRAME_GRAY || (frame.format == SANE_FRAME_RGB && frame.depth != 1);
  const bool depth = frame.depth == 1 || frame.depth == 8 || frame.depth == 16;
  if (!format || !depth || !frame.last_frame || frame.pixels_per_line <= 0) return false;
  // A row must hold its pixels, or reading it would run past the data.
  const long long channels = frame.format == SANE_FRAME_RGB ? 3 : 1;
  const long long rowBits = static_cast<long long>(frame.pixels_per_line) * channels * frame.depth;
  return frame.bytes_per_line >= (rowBits + 7) / 8;
}

// What a SANE status means for the clerk, with what to do.
std::string StatusInWords(SANE_Status status) {
  switch (status) {
    case SANE_STATUS_JAMMED: return "Kart tarayıcıda sıkıştı.\nKartı tarayıcıdan çıkarıp yeniden taratınız.";
    case SANE_STATUS_COVER_OPEN: return "Tarayıcının kapağı açık.\nKapağı kapatıp yeniden taratınız.";
    case SANE_STATUS_DEVICE_BUSY: return "Tarayıcı başka bir işle meşgul.\nBiraz bekleyip yeniden deneyiniz.";
    case SANE_STATUS_ACCESS_DENIED: return "Tarayıcıyı kullanma izni yok.\nSistem yöneticisine başvurunuz.";
    case SANE_STATUS_NO_MEM: return "Tarama için bellek yetmedi.\nÖteki programları kapatıp yeniden deneyiniz.";
    case SANE_STATUS_IO_ERROR: return "Tarayıcıyla bağlantı koptu.\nKablosunu ve gücünü denetleyip yeniden taratınız.";
    default:
      return "Tarayıcı bir hata bildirdi (" + std::string(sane_strstatus(status)) +
             ").\nKartı çıkarıp yeniden taratınız.";
  }
}

AcquireResult Failure(std::string error) {
  AcquireResult result;
  result.kind = AcquireResult::Kind::Failed;
  result.error = std::move(error);
  return result;
}

AcquireResult FeederEmpty() {
  AcquireResult result;
  result.kind = AcquireResult::Kind::FeederEmpty;
  return result;
}

}  // namespace

std::string ChooseScannerName(const std::vector<ScannerInfo>& scanners, std::string_view wanted) {
  const std::string wantedLowered = Lowered(wanted);
  for (const ScannerInfo& scanner : scanners) {
    if (Lowered(scanner.vendor + " " + scanner.model).starts_with(wantedLowered)) return scanner.name;
  }
  return {};
}

SaneScanSource::SaneScanSource(std::string_view wantedName, std::string_view device) {
  SANE_Int version = 0;
  if (sane_init(&version, nullptr) != SANE_STATUS_GOOD) {
    openError_ = "Tarayıcı arayüzü (SANE) başlatılamadı.\nSistem yöneticisine başvurunuz.";
    return;
  }
  started_ = true;
  // A device named in the settings is taken as it is: the clerk's choice
  // never silently falls back to another scanner.
  const std::string name = device.empty() ? ChooseScannerName(ListScanners(), wantedName) : std::string(device);
  SANE_Handle handle = nullptr;
  const SANE_Status status = sane_open(name.c_str(), &handle);
  if (status != SANE_STATUS_GOOD) {
    openError_ = "Tarayıcı bulunamadı ya da açılamadı (" +
                 (name.empty() ? std::string("varsayılan tarayıcı") : "\"" + name + "\"") +
                 ").\nTarayıcının açık ve bağlı olduğunu denetleyip yeniden deneyiniz.";
    return;
  }
  handle_ = handle;
}

SaneScanSource::~SaneScanSource() {
  if (handle_) sane_close(handle_);
  if (started_) sane_exit();
}

void SaneScanSource::SendParameters() {
  if (!handle_) return;
  SetListOption(handle_, SANE_NAME_SCAN_SOURCE,
                [](std::string_view value) { return Contains(value, "feeder") || Contains(value, "adf"); });
  SetListOption(handle_, SANE_NAME_SCAN_MODE, [](std::string_view value) {
    return Lowered(value) == Lowered(SANE_VALUE_SCAN_MODE_COLOR) || Lowered(value) == "colour";
  });
  SetResolution(handle_, kScanDpi);
}

AcquireResult SaneScanSource::AcquireOnePage() {
  if (!handle_) return Failure(openError_);
  SANE_Status status = sane_start(handle_);
  if (status == SANE_STATUS_NO_DOCS) {
    sane_cancel(handle_);
    return FeederEmpty();
  }
  SANE_Parameters frame{};
  if (status == SANE_STATUS_GOOD) status = sane_get_parameters(handle_, &frame);
  if (status != SANE_STATUS_GOOD) {
    sane_cancel(handle_);
    return Failure(StatusInWords(status));
  }
  if (!IsSupportedFrame(frame)) {
    sane_cancel(handle_);
    return Failure("Tarayıcının gönderdiği görüntü biçimi okunamıyor (biçim " + std::to_string(frame.format) +
                   ", derinlik " + std::to_string(frame.depth) + ").\nTarayıcıyı renkli taramaya ayarlayınız.");
  }
  std::vector<uint8_t> data;
  std::vector<uint8_t> chunk(64 * 1024);
  for (;;) {
    SANE_Int length = 0;
    status = sane_read(handle_, chunk.data(), static_cast<SANE_Int>(chunk.size()), &length);
    if (status == SANE_STATUS_EOF) break;
    if (status == SANE_STATUS_NO_DOCS && data.empty()) {
      sane_cancel(handle_);
      return FeederEmpty();
    }
    if (status != SANE_STATUS_GOOD) {
      sane_cancel(handle_);
      return Failure(StatusInWords(status));
    }
    data.insert(data.end(), chunk.begin(), chunk.begin() + length);
  }
  sane_cancel(handle_);  // one page only
  const int lines = static_cast<int>(data.size() / static_cast<size_t>(frame.bytes_per_line));
  if (lines == 0) return Failure("Tarayıcı görüntü göndermedi.\nKartı düzgün yerleştirip yeniden taratınız.");
  AcquireResult result;
  result.page = PixFromFrame(frame, data, frame.lines > 0 ? std::min(frame.lines, lines) : lines);
  if (!result.page) return Failure(StatusInWords(SANE_STATUS_NO_MEM));
  const int dpi = CurrentResolution(handle_);
  pixSetResolution(result.page.get(), dpi > 0 ? dpi : kAssumedScanDpi, dpi > 0 ? dpi : kAssumedScanDpi);
  result.kind = AcquireResult::Kind::Page;
  return result;
}

}  // namespace launcher
