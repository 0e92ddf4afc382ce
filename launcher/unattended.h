#pragma once
// Running with nobody at the screen: no display to open windows on, and
// message boxes that never wait for an answer.
#include "platform/message_box.h"

namespace launcher {

// True when a desktop can be reached: the X display named by DISPLAY
// answers, the Wayland socket named by WAYLAND_DISPLAY exists, or
// QT_QPA_PLATFORM is "offscreen" (windows drawn nowhere). A display that is
// set but gone counts as none.
bool HasDisplay();

// Writes the box to standard error and answers at once: Cancel to an OK or
// Cancel question, No to a Yes or No question, OK otherwise, so that an
// unattended run never waits and never goes on where it was asked to stop.
platform::BoxAnswer UnattendedMessageBox(const platform::MessageBoxRequest& request);

}  // namespace launcher
