/*
 * Draws the group box's etched frame and its caption by hand, keeping the caption out of Qt's
 * title and giving it to screen readers as the accessible name instead. SetCaption stores the
 * caption and repaints, and paintEvent draws the frame and then the caption in a gap cut into the
 * frame's top edge.
 */
#include "vcl/detail/FramedBox.h"

#include <QPainter>
#include <QStyle>

namespace vcl {

QString WithoutMnemonic(const QString& caption) {
    QString shown = caption;
    // "&&" is parked as byte 0x01 so that removing single marks leaves it alone. For example,
    // "Save && E&xit" becomes "Save \x01 E&xit", then "Save \x01 Exit", then "Save & Exit".
    shown.replace(QLatin1String("&&"), QLatin1String("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

void FramedBox::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(WithoutMnemonic(caption));
    update();
}

void FramedBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the text height, so the frame's top edge runs through the middle of the caption.
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -2, -2);
    // A Light copy one pixel down and to the right, under the Mid frame, gives the etched look.
    // The 2-pixel shrink keeps that copy inside the widget.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);

    const QString& caption = caption_;
    if (caption.isEmpty()) {
        return;
    }
    const QString shown = WithoutMnemonic(caption);
    // The gap is measured on the text without '&' marks, since those are not drawn. It starts at x
    // 6, with 2 pixels of padding on each side of the text.
    const QRect gap(6, 0, metrics.horizontalAdvance(shown) + 4, metrics.height());
    painter.fillRect(gap, palette().color(QPalette::Window));
    // The raw caption is drawn with TextShowMnemonic, so the style underlines the marked letter.
    style()->drawItemText(&painter, gap.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, QPalette::WindowText);
}

} // namespace vcl
