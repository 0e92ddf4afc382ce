#pragma once
// A reader's field list as UTF-8 strings, so that a failing comparison
// prints readable values.
#include <string>
#include <vector>

#include "platform/text.h"
#include "readers/shared/field_list.h"

namespace test_support {

inline std::vector<std::string> Utf8Values(const FieldList& fields) {
  std::vector<std::string> values;
  for (const std::u16string& field : fields) values.push_back(platform::ToUtf8(field));
  return values;
}

}  // namespace test_support
