#pragma once
// One ReadIris macro command: "[NAME]" or "[NAME](ARGUMENTS)".
#include <optional>
#include <string>
#include <string_view>

namespace readiris {

struct MacroCommand {
  std::string name;       // as sent
  std::string arguments;  // between the parentheses; empty without them
};

// nullopt for text that is not exactly one command.
std::optional<MacroCommand> ParseMacroCommand(std::string_view text);

// ASCII comparison without regard to case, as the macro names are compared.
bool SameName(std::string_view a, std::string_view b);

}  // namespace readiris
