/*
 * Paints a button's picture and caption into one transparent pixmap, measuring the caption first
 * so that the picture gets only the height left over.
 */
#include "platform/qt/qt_graphical.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QApplication>

#include "platform/controls.h"
#include "platform/qt/qt_window.h"

namespace ui::qt {

bool HasGraphicalFace(const CommandButton& b) { return b.Style() == 1 && !ToQImage(b.Picture()).isNull(); }

QPixmap GraphicalFace(const CommandButton& b, QSize inner) {
  if (inner.width() <= 0 || inner.height() <= 0) return {};
  const QImage picture = ToQImage(b.Picture());
  QPixmap face(inner);
  // A new QPixmap starts with undefined pixels.
  face.fill(Qt::transparent);
  QPainter p(&face);
  const QFont font = ToQFont(b.Font());
  p.setFont(font);
  // Without Qt::TextShowMnemonic, drawText would paint each '&' literally.
  const QString caption = Shown(b.Font(), b.Caption()).remove('&');
  const QFontMetrics fm(font);
  // Same width and flags as the drawText below, so the measured height matches the wrapped lines.
  const QRect textBox = fm.boundingRect(QRect(0, 0, inner.width(), inner.height()),
                                        Qt::AlignHCenter | Qt::TextWordWrap, caption);
  const int textH = caption.isEmpty() ? 0 : textBox.height();
  const int gap = caption.isEmpty() ? 0 : 2;
  // Picture and caption as one block, centred up and down; a picture that
  // does not fit is scaled down into what the caption leaves.
  QSize pic = picture.size();
  // For 80x60 inside and a 16 pixel caption, room is 80x42; a 100x50 picture shrinks to 80x40, top
  // is 1 and the caption starts at 43.
  const QSize room(inner.width(), std::max(1, inner.height() - textH - gap));
  if (pic.width() > room.width() || pic.height() > room.height()) pic.scale(room, Qt::KeepAspectRatio);
  const int top = std::max(0, (inner.height() - pic.height() - gap - textH) / 2);
  p.drawImage(QRect(QPoint((inner.width() - pic.width()) / 2, top), pic), picture);
  if (!caption.isEmpty()) {
    p.setPen(QApplication::palette().color(QPalette::ButtonText));
    p.drawText(QRect(0, top + pic.height() + gap, inner.width(), textH), Qt::AlignHCenter | Qt::TextWordWrap, caption);
  }
  return face;
}

}  // namespace ui::qt
