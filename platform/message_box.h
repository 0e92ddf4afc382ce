#pragma once
// The one place every part shows a modal message. By default the text goes
// to standard error and the box answers with its default button; the
// launcher installs a desktop dialog, tests install a recording answerer.
#include <functional>
#include <string>

#include "platform/export.h"

namespace platform {

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
  std::u16string text;
  std::u16string caption;
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
};

using MessageBoxHandler = std::function<BoxAnswer(const MessageBoxRequest&)>;

SCANDESK_EXPORT BoxAnswer ShowMessageBox(const std::u16string& text, const std::u16string& caption,
                                         BoxIcon icon = BoxIcon::None, BoxButtons buttons = BoxButtons::Ok);

// Installs a handler for every later box of the process; an empty handler
// restores the standard-error default. Returns the handler it replaced.
SCANDESK_EXPORT MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The default: writes "caption: text" to standard error, answers Ok or Yes.
SCANDESK_EXPORT BoxAnswer StandardErrorMessageBox(const MessageBoxRequest& request);

}  // namespace platform
