#include "readers/shared/side_result_writer.h"

#include "platform/files.h"
#include "platform/text.h"
#include "readers/shared/result_file.h"

int32_t WriteSideResultFile(std::u16string_view path, CardSide side, const FieldList& fields) {
  const SideSchema& schema = SchemaOf(side);
  if (fields.size() < schema.fields.size()) return 0;
  return platform::WriteFileAlways(platform::ToUtf8(path), EncodeResultFile(schema, fields)) ? 1 : -1;
}
