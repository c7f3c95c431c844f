// Runs a callback whenever a widget changes its size or its font, the two
// changes that move what is laid out inside or along it. The one way a
// component or a widget follows a size, its own or another widget's: a
// radio group's items, a status bar along its form, a memo's line blocks,
// the source pane's margin.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace vcl {

class ResizeWatcher : public QObject {
public:
    // Lives as long as owner; watches watched from then on.
    ResizeWatcher(QObject* watched, QObject* owner, std::function<void()> onResize)
        : QObject(owner), onResize_(std::move(onResize)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
            onResize_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onResize_;
};

} // namespace vcl
