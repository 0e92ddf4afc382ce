#pragma once
// The values of one card side, in the order its result writer labels them.
#include <string>
#include <vector>

using FieldList = std::vector<std::u16string>;
