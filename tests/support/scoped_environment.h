#pragma once
// Sets (or unsets) one environment variable for the object's life and puts
// the previous state back afterwards.
#include <optional>
#include <string>

namespace test_support {

class ScopedEnvironment {
 public:
  // value nullopt: the variable is unset for the object's life.
  ScopedEnvironment(std::string name, std::optional<std::string> value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace test_support
