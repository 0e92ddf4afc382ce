#include "readers/drivecard/result_writers.h"

#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"
#include "readers/drivecard/licence_state.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/result_file.h"

namespace {

int32_t WriteResult(const char16_t* resultPath, CardSide side, const FieldList& values) {
  if (resultPath == nullptr || *resultPath == u'\0') return -1;
  const std::string path = platform::ToUtf8(platform::WideView(resultPath));
  return platform::WriteFileAlways(path, EncodeResultFile(SchemaOf(side), values)) ? 1 : -1;
}

}  // namespace

int32_t WriteLicenceFrontResult(const char16_t* resultPath, const FieldList& frontList) {
  if (frontList.size() < kFrontFieldCount) return 0;
  FieldList values(frontList.begin(), frontList.begin() + kFrontFieldCount);
  values.emplace_back(g_szLicenceClass);
  return WriteResult(resultPath, CardSide::kLicenceFront, values);
}

int32_t WriteLicenceBackResult(const char16_t* resultPath, const FieldList& backList) {
  if (backList.size() < kBackFieldCount) return 0;
  return WriteResult(resultPath, CardSide::kLicenceBack, backList);
}
