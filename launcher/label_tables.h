#pragma once
// The label tables: for each job, the labels tried on every result line
// in this order, which is also the order of the hand-off file's lines.
#include <span>
#include <string_view>

#include "launcher/command_line.h"

namespace launcher {

std::span<const std::u16string_view> LabelTableOf(ScanJob job);

}  // namespace launcher
