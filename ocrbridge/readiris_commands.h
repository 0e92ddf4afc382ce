#pragma once
// The ReadIris macro commands the bridge sends, built as 8-bit text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocrbridge {

// 30 for "Turkish" (without regard to case), 1 for every other name.
int ReadIrisLanguageNumber(std::u16string_view language);

// The "[fmttext]" command for an output extension (".pdf", ".txt", ".rtf",
// ".doc", ".xls", without regard to case); empty for any other extension.
std::string FormatCommandFor(std::u16string_view extension);

// The path as it may stand inside "[input](...)" or "[output](...,NEW)":
// UTF-8, the file system's own form. nullopt when the path holds a
// character that could end the argument or start another command
// ( ) [ ] , " or a control character; such a path is refused, not mangled.
std::optional<std::string> PathForCommand(std::u16string_view path);

// The settings and job commands of one recognition, in the order they are
// sent, up to and including "[input](...)". Paths must have passed
// PathForCommand.
std::vector<std::string> JobCommands(std::u16string_view language, std::u16string_view outputExtension,
                                     const std::string& outputPath, const std::string& inputPath);

inline constexpr char kHideCommand[] = "[HIDE]";
inline constexpr char kScanCommand[] = "[scan_multipage]";
inline constexpr char kOcrCommand[] = "[ocr]";
inline constexpr char kEndCommand[] = "[ENDAPPLICATION]";

}  // namespace ocrbridge
