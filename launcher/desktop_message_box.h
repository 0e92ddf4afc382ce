#pragma once
// Message boxes as Qt dialogs, for runs with somebody at the screen.
#include "platform/message_box.h"

namespace launcher {

// A modal QMessageBox with the request's icon, text, caption and buttons.
// Needs a QApplication. Closing the dialog answers Cancel (or No).
platform::BoxAnswer DesktopMessageBox(const platform::MessageBoxRequest& request);

}  // namespace launcher
