#pragma once
// Why a file operation failed, in words the clerk understands (Turkish),
// instead of the system's English error text.
#include <string>

namespace launcher {

// errnoValue: the errno of the failed call. UTF-8.
std::string ReasonInWords(int errnoValue);

}  // namespace launcher
