// registry_tool set <key> <value name> <text>     exit 0 written, 2 refused
// registry_tool expect <key> <value name> <text>  exit 0 when the REG_SZ
//                                                 value holds the text, else 1
// Arguments are UTF-8; the store is the one SCANDESK_ROOT names.
#include <cstdio>
#include <string>

#include "platform/registry.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: registry_tool set|expect <key> <value name> <text>\n");
    return 64;
  }
  const std::string command = argv[1];
  const std::u16string key = platform::FromUtf8(argv[2]), name = platform::FromUtf8(argv[3]),
                       text = platform::FromUtf8(argv[4]);
  if (command == "set") {
    const auto opened = platform::RegistryKey::Create(key);
    return opened && opened->Set(name, platform::MakeStringValue(text)) ? 0 : 2;
  }
  if (command == "expect") return platform::QueryRegistryString(key, name) == text ? 0 : 1;
  std::fprintf(stderr, "registry_tool: unknown command %s\n", argv[1]);
  return 64;
}
