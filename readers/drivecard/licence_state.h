#pragma once
// The licence reader's process-wide texts. They outlive a reading call and
// are shared by its steps; calls must not overlap.
#include <cstddef>
#include <string>

// The licence number line of the last front read as it was found, "No Found
// DI_Number" when that page had lines but no licence number line, or empty.
// Back reads leave it alone. At most kLicenceNumberCapacity units.
extern std::u16string g_szLastLicenceNumber;

// The licence class letter of the last class area read (one character), or
// empty.
extern std::u16string g_szLicenceClass;

// Units the licence number buffer holds (without its terminator).
constexpr std::size_t kLicenceNumberCapacity = 255;
