#include "launcher/tray_picture.h"

#include <QPainter>
#include <QPixmap>

namespace launcher {
namespace {

QPixmap CardPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);
  painter.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 1.5));
  painter.setBrush(QColor(0xd8, 0xe6, 0xf5));
  painter.drawRoundedRect(QRectF(1.5, 6.5, 29, 19), 3, 3);  // the card
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xc0, 0x1f, 0x2f));
  painter.drawRect(QRectF(2.5, 7.5, 27, 3.5));  // the red band
  painter.setBrush(QColor(0x1f, 0x3a, 0x68));
  painter.drawRect(QRectF(5, 13, 7, 9));                                                            // the photo
  for (double y : {14.0, 17.0, 20.0}) painter.drawRect(QRectF(14.5, y, 13 - (y - 14) / 1.5, 1.6));  // text lines
  return pixmap;
}

}  // namespace

QIcon TrayPicture() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(CardPicture(size));
  return icon;
}

}  // namespace launcher
