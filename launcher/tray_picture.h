#pragma once
// The launcher's own tray icon, drawn in code: a card with a photo and
// text lines, so that the clerk tells scandesk from every other icon.
#include <QIcon>

namespace launcher {

// Needs a QGuiApplication.
QIcon TrayPicture();

}  // namespace launcher
