#include "readers/citizencard/result_writers.h"

#include <string>

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "readers/shared/result_file.h"

namespace {

enum class Written { Yes, TooFewFields, NotCreated };

Written WriteResult(std::u16string_view path, CardSide side, const FieldList& fields) {
  const SideSchema& schema = SchemaOf(side);
  if (fields.size() < schema.fields.size()) return Written::TooFewFields;
  // Written beside the target and renamed into place: a failed write never
  // leaves a half-written result where the caller looks for it.
  if (!platform::WriteFileAlways(platform::ToUtf8(path), EncodeResultFile(schema, fields))) return Written::NotCreated;
  return Written::Yes;
}

int ResultCode(Written written) {
  switch (written) {
    case Written::Yes: return 1;
    case Written::TooFewFields: return 0;
    case Written::NotCreated: return -1;
  }
  return -1;
}

}  // namespace

int WriteFrontResult(std::u16string_view path, const FieldList& fields) {
  return ResultCode(WriteResult(path, CardSide::kIdFront, fields));
}

int WriteBackResult(std::u16string_view path, const FieldList& fields) {
  const Written written = WriteResult(path, CardSide::kIdBack, fields);
  if (written == Written::NotCreated) {
    const std::u16string text(path);
    platform::ShowMessageBox(text, text);
  }
  return ResultCode(written);
}
