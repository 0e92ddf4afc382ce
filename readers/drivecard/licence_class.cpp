#include "readers/drivecard/licence_class.h"

#include "platform/files.h"
#include "platform/text.h"
#include "readers/drivecard/licence_state.h"
#include "readers/drivecard/rtf_text_reader.h"

void SetLicenceClassFromText(std::u16string_view text) {
  g_szLicenceClass.clear();
  if (!text.empty()) g_szLicenceClass.assign(1, text.front() == u'R' ? u'B' : text.front());
}

int32_t ReadLicenceClass(const char16_t* rtfPath) {
  g_szLicenceClass.clear();
  if (rtfPath == nullptr || !platform::IsReadableFile(platform::ToUtf8(platform::WideView(rtfPath)))) return 0;

  CRtfTextReader reader;
  if (reader.ParseFile(rtfPath) != CRtfTextReader::kOk) return 1;
  SetLicenceClassFromText(reader.wideText());
  return 1;
}
