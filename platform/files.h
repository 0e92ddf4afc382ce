#pragma once
// File helpers on UTF-8 paths (convert wide paths with ToUtf8 first). Every
// read takes regular files only: a FIFO or device at a path is refused at
// once, never waited on.
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// An existing regular file that this process may open for reading.
SCANDESK_EXPORT bool IsReadableFile(const std::string& path);
// Copies, replacing an existing destination; the destination is never left
// half-written (written beside it and renamed into place).
SCANDESK_EXPORT bool CopyFileOverwrite(const std::string& from, const std::string& to);
// Deletes a file; true when it is gone (also when it was never there).
SCANDESK_EXPORT bool DeleteFileIfExists(const std::string& path);
// Creates or truncates the file and writes the bytes, written beside it and
// renamed into place so that a failure leaves an older file intact.
SCANDESK_EXPORT bool WriteFileAlways(const std::string& path, std::string_view bytes);
// The whole file, or nullopt when it cannot be read.
SCANDESK_EXPORT std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace platform
