#pragma once
// INI files read with the rules of the Windows profile API: section and key
// names compared without regard to case, the first occurrence wins, a missing
// file, section or key gives the default; only the first section of a name
// is read. UTF-16 files with a byte-order mark and UTF-8 files are read; a
// file without a mark that is not UTF-8 is read as Windows-1254. Names are
// compared without regard to ASCII case.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Like GetPrivateProfileIntW: leading blanks, an optional sign and the
// leading digits of the value; a value without leading digits gives 0, an
// empty value the default. Values beyond 32 bits saturate.
SCANDESK_EXPORT int32_t GetProfileInt(const std::string& iniPath, std::u16string_view section, std::u16string_view key,
                                      int32_t defaultValue);

// Like GetPrivateProfileStringW: the value with surrounding blanks and one
// pair of enclosing quotes removed, cut to maxUnits - 1 units.
SCANDESK_EXPORT std::u16string GetProfileString(const std::string& iniPath, std::u16string_view section,
                                                std::u16string_view key, std::u16string_view defaultValue,
                                                std::size_t maxUnits = 32767);

}  // namespace platform
