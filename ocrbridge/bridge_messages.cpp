#include "ocrbridge/bridge_messages.h"

#include <string>

#include "platform/message_box.h"

namespace ocrbridge {

void ShowSetupEngineBox() {
  platform::ShowMessageBox(u"please setup readiris or FineReader!", u"error", platform::BoxIcon::None,
                           platform::BoxButtons::Ok);
}

void ShowClientInitBox() {
  platform::ShowMessageBox(u"Could not initialize client!", u"DDE", platform::BoxIcon::Warning,
                           platform::BoxButtons::Ok);
}

void ShowCannotConnectBox() {
  platform::ShowMessageBox(u"Cannot connect with ReadIris.EXE!", u"Korvella", platform::BoxIcon::Warning,
                           platform::BoxButtons::Ok);
}

void ShowRefusedPathBox(std::u16string_view path) {
  platform::ShowMessageBox(u"This path cannot be passed to ReadIris (it holds ( ) [ ] , \" or a control "
                           u"character): " + std::u16string(path),
                           u"Korvella", platform::BoxIcon::Warning, platform::BoxButtons::Ok);
}

}  // namespace ocrbridge
