#include "tests/support/scoped_environment.h"

#include <cstdlib>

namespace test_support {

namespace {

void Apply(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

std::optional<std::string> Current(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, std::optional<std::string> value)
    : name_(std::move(name)), previous_(Current(name_)) {
  Apply(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() { Apply(name_, previous_); }

}  // namespace test_support
