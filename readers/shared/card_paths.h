#pragma once
// The file names both card readers build around a scan: side from the
// stem, side settings file, result file, files beside the scan, temporary
// names and the hand-back of the result path into the caller's buffer.
//
// The readers keep every path in buffers of kReaderPathUnits units; a path
// that does not fit is refused by the caller (FitsReaderPath), never cut,
// since a cut path names another file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class PrivateTempDir;
}

/// Units of the readers' path buffers, terminator included.
inline constexpr std::size_t kReaderPathUnits = 260;
/// Units of the readers' temporary-name buffers, terminator included.
inline constexpr std::size_t kReaderTempNameUnits = 520;

/// True when `path` and its terminator fit a buffer of `units` units.
bool FitsReaderPath(std::u16string_view path, std::size_t units = kReaderPathUnits);

/// True when the scan is a front: the last character of the image path's
/// stem is the capital "F". A lower-case "f" and an empty stem mean back.
bool IsFrontImage(std::u16string_view imagePath);

/// The side settings file for `iniPath`: its folder, stem, then `letters`
/// (colour and side letter, "WF", or the side letter alone), then its
/// extension. An INI path without a folder is taken from the host
/// executable's folder. An empty `iniPath` gives an empty path (every key
/// then reads its default).
std::u16string SideSettingsPath(std::u16string_view iniPath, std::u16string_view letters);

/// Drive and folder of `imagePath` followed by its stem and `tail`:
/// PathBesideImage("/scan/20080808F.BMP", u".txt") is "/scan/20080808F.txt".
std::u16string PathBesideImage(std::u16string_view imagePath, std::u16string_view tail);

/// Drive and folder of `imagePath` followed by `fileName`.
std::u16string PathInImageFolder(std::u16string_view imagePath, std::u16string_view fileName);

/// `text` made safe as a part of a file name in the scan's folder: every
/// character other than a letter, a digit, "-", "_" or a blank becomes "_"
/// (so no separator, no "..", no control character), and a leading dot
/// cannot occur. Identity numbers and "No Found ID_Number" stay as they are.
std::u16string HarmlessFileNamePart(std::u16string_view text);

/// The result file of a reader call: beside the scan with its stem and
/// ".txt"; or, when `namedAfterNumber`, in the scan's folder named after the
/// card's number (made harmless) and the side letter ("F" when the front
/// list has values, else "B" when the back list has, else none), ".txt".
std::u16string ReaderResultPath(std::u16string_view imagePath, bool namedAfterNumber, std::u16string_view number,
                                bool frontFilled, bool backFilled);

/// The copy of the final working TIFF beside the scan (<stem>.tif), for
/// tuning the side settings; it replaces an older copy. A scan that is
/// itself a TIFF of that name is never replaced, nor is a path that does
/// not fit the readers' buffers written.
void CopyWorkingTiffBesideImage(const std::u16string& workingTiff, std::u16string_view imagePath);

/// The next temporary name in `dir` ("<dir>/~imcg<n>") with `extension`
/// appended, as a wide path; empty when the folder could not be made or
/// the name does not fit kReaderTempNameUnits.
std::u16string NextTempName(platform::PrivateTempDir& dir, std::u16string_view extension);

/// Copies the first min(count, length) units of `path` into `buffer` and
/// terminates it there; a null buffer is left alone. The buffer must hold
/// count + 1 units.
void HandBackPath(std::u16string_view path, char16_t* buffer, uint32_t count);
