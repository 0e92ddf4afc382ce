#include "platform/message_box.h"

#include <cstdio>
#include <mutex>

#include "platform/text.h"

namespace platform {

namespace {

std::mutex handlerMutex;
MessageBoxHandler installedHandler;  // empty: the standard-error default

MessageBoxHandler CurrentHandler() {
  std::lock_guard lock(handlerMutex);
  return installedHandler;
}

}  // namespace

BoxAnswer StandardErrorMessageBox(const MessageBoxRequest& request) {
  const std::string line = ToUtf8(request.caption) + ": " + ToUtf8(request.text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  return request.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
}

BoxAnswer ShowMessageBox(const std::u16string& text, const std::u16string& caption, BoxIcon icon, BoxButtons buttons) {
  const MessageBoxRequest request{text, caption, icon, buttons};
  // Called outside the lock: a handler may itself show or swap boxes.
  const MessageBoxHandler handler = CurrentHandler();
  return handler ? handler(request) : StandardErrorMessageBox(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard lock(handlerMutex);
  MessageBoxHandler previous = std::move(installedHandler);
  installedHandler = std::move(handler);
  return previous;
}

}  // namespace platform
