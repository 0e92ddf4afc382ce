#include "engines/readiris/readiris_command.h"

namespace readiris {

std::optional<MacroCommand> ParseMacroCommand(std::string_view text) {
  if (text.size() < 3 || text.front() != '[') return std::nullopt;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos || close == 1) return std::nullopt;
  MacroCommand command{std::string(text.substr(1, close - 1)), {}};
  if (command.name.find_first_of("[(") != std::string::npos) return std::nullopt;
  const std::string_view rest = text.substr(close + 1);
  if (rest.empty()) return command;
  if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return std::nullopt;
  command.arguments = std::string(rest.substr(1, rest.size() - 2));
  return command;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace readiris
