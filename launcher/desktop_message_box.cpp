#include "launcher/desktop_message_box.h"

#include <QMessageBox>

#include "launcher/launcher_texts.h"

namespace launcher {
namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon IconOf(platform::BoxIcon icon) {
  switch (icon) {
    case platform::BoxIcon::Information: return QMessageBox::Information;
    case platform::BoxIcon::Warning: return QMessageBox::Warning;
    case platform::BoxIcon::Error: return QMessageBox::Critical;
    case platform::BoxIcon::Question: return QMessageBox::Question;
    case platform::BoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(platform::BoxButtons buttons) {
  switch (buttons) {
    case platform::BoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::BoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case platform::BoxButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

}  // namespace

platform::BoxAnswer DesktopMessageBox(const platform::MessageBoxRequest& request) {
  const std::u16string_view caption = request.caption.empty() ? kApplicationTitle : request.caption;
  QMessageBox box(IconOf(request.icon), ToQString(caption), ToQString(request.text), ButtonsOf(request.buttons));
  // Modal to itself only: an application-modal box would shut the tray
  // icon's hint and its "Kapat" out while it waits for the clerk.
  box.setWindowModality(Qt::WindowModal);
  switch (box.exec()) {
    case QMessageBox::Ok: return platform::BoxAnswer::Ok;
    case QMessageBox::Yes: return platform::BoxAnswer::Yes;
    case QMessageBox::No: return platform::BoxAnswer::No;
    default: break;
  }
  return request.buttons == platform::BoxButtons::YesNo ? platform::BoxAnswer::No
         : request.buttons == platform::BoxButtons::Ok  ? platform::BoxAnswer::Ok
                                                        : platform::BoxAnswer::Cancel;
}

}  // namespace launcher
