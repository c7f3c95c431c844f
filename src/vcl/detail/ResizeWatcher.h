// Runs a callback whenever a widget changes its size or its font, the two
// changes that move what a component lays out inside or along it.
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
