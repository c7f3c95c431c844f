#include "monitor/MonitorPlacement.h"

#include "vcl/detail/ScreenPlacement.h"

namespace monitor {

using vcl::SpanStartWithin;

QRect PlaceBeside(const QRect& mainFrame, const QRect& available, QSize wanted, QSize least) {
    // A main window partly off the screen leaves only what is on it to avoid.
    const QRect main = mainFrame.intersected(available);
    const QSize size = wanted.boundedTo(available.size());

    const QRect strips[] = {
        // below, right, left, above
        QRect(QPoint(available.left(), main.bottom() + 1), available.bottomRight()),
        QRect(QPoint(main.right() + 1, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(main.left() - 1, available.bottom())),
        QRect(available.topLeft(), QPoint(available.right(), main.top() - 1)),
    };
    if (!main.isEmpty()) {
        for (const QRect& strip : strips) {
            if (strip.width() < least.width() || strip.height() < least.height()) {
                continue;
            }
            const QSize fitted = size.boundedTo(strip.size());
            const bool horizontal = strip.width() == available.width();
            // Below or above: under the main window's left edge; beside it:
            // level with its top. Next to the main window, never a gap.
            const int x =
                horizontal
                    ? SpanStartWithin(main.left(), fitted.width(), strip.left(), strip.width())
                    : (strip.left() == available.left() ? strip.right() - fitted.width() + 1
                                                        : strip.left());
            const int y =
                horizontal
                    ? (strip.top() == available.top() ? strip.bottom() - fitted.height() + 1
                                                      : strip.top())
                    : SpanStartWithin(main.top(), fitted.height(), strip.top(), strip.height());
            return {QPoint(x, y), fitted};
        }
    }
    return {QPoint(available.right() - size.width() + 1, available.bottom() - size.height() + 1),
            size};
}

} // namespace monitor
