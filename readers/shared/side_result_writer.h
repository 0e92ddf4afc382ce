#pragma once
// Writing one side's result file from its field list, as every reader's
// writer does: the whole schema or nothing, never half a file in place.
#include <cstdint>
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"

/// Writes `fields` under the labels of `side` to `path` (result_file.h),
/// through a file beside it renamed into place. 1 when written, 0 when the
/// list holds fewer values than the schema, -1 when the file cannot be
/// created.
int32_t WriteSideResultFile(std::u16string_view path, CardSide side, const FieldList& fields);
