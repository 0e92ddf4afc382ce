// The INI reader on any file: side settings files and "textmill.ini" are
// edited by hand and may be anything.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/profile.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteInputFile(data, size, "settings.ini");
  platform::GetProfileInt(path, u"cfg", u"f", -7);
  platform::GetProfileInt(path, u"CFG", u"Ofn", 0);
  const std::size_t limit = fuzz::CountFromBytes(data, size, 40);
  const std::u16string value = platform::GetProfileString(path, u"cfg", u"a", u"default", limit);
  fuzz::Require(limit == 0 || value.size() < limit, "a string value is cut to maxUnits - 1 units");
  platform::GetProfileString(path, u"Readiris", u"current-version-path", u"", 260);
  return 0;
}
