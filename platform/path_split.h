#pragma once
// Path splitting with the run-time library's rules, honouring both "\\" and
// "/": drive is the first two units when the second is ':'; the folder runs
// up to and including the last separator; the extension starts at the last
// '.' after it; the base name lies between. Each part is cut to 255 units.
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

struct PathParts {
  std::u16string drive, folder, name, extension;
};

SCANDESK_EXPORT PathParts SplitPathParts(std::u16string_view path);

}  // namespace platform
