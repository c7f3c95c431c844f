#include "vcl/TUpDown.h"

#include "vcl/Look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// One widget with both arrows, so a click lands on the control itself: the
// upper half steps up, the lower half down. Held down, an arrow repeats after
// a pause, as the platform's spin buttons do.
class ArrowPair : public QWidget {
public:
    explicit ArrowPair() {
        repeat_.setSingleShot(false);
        QObject::connect(&repeat_, &QTimer::timeout, this, [this] {
            repeat_.setInterval(kRepeatInterval);
            Step();
        });
        setFocusPolicy(Qt::NoFocus);
    }
    TUpDown* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = height() / 2;
        DrawHalf(painter, QRect(0, 0, width(), half), btNext);
        DrawHalf(painter, QRect(0, half, width(), height() - half), btPrev);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        held_ = event->position().y() < height() / 2.0 ? btNext : btPrev;
        pressed_ = true;
        update();
        Step();
        repeat_.start(kRepeatDelay);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            Release();
        }
    }
    void hideEvent(QHideEvent*) override { Release(); }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && !isEnabled()) {
            Release();
        }
        QWidget::changeEvent(event);
    }

private:
    static constexpr int kRepeatDelay = 400;
    static constexpr int kRepeatInterval = 50;

    void Step() {
        if (owner != nullptr) {
            owner->Click(held_);
        }
    }
    void Release() {
        repeat_.stop();
        if (pressed_) {
            pressed_ = false;
            update();
        }
    }
    void DrawHalf(QPainter& painter, const QRect& rect, TUDBtnType button) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rect;
        const bool down = pressed_ && held_ == button;
        option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        const int side = std::max(4, std::min(rect.width(), rect.height()) - 4);
        arrow.rect = QRect(0, 0, side, side);
        arrow.rect.moveCenter(rect.center() + (down ? QPoint(1, 1) : QPoint()));
        style()->drawPrimitive(button == btNext ? QStyle::PE_IndicatorArrowUp
                                                : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }

    QTimer repeat_;
    TUDBtnType held_ = btNext;
    bool pressed_ = false;
};

} // namespace

TUpDown::TUpDown(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new ArrowPair()) {
    static_cast<ArrowPair*>(Handle())->owner = this;
}

void TUpDown::SetMin(int min) {
    min_ = min;
    max_ = std::max(max_, min_);
    SetPosition(position_);
}

void TUpDown::SetMax(int max) {
    max_ = max;
    min_ = std::min(min_, max_);
    SetPosition(position_);
}

void TUpDown::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void TUpDown::Click(TUDBtnType button) {
    if (!CanFire()) {
        return;
    }
    const long long step = button == btNext ? 1 : -1;
    const auto next = static_cast<int>(std::clamp<long long>(position_ + step, min_, max_));
    if (next == position_) {
        return; // at a limit: nothing changes, nothing fires
    }
    position_ = next;
    if (OnClick) {
        OnClick(this, button);
    }
}

void TUpDown::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Min") {
        SetMin(vcl::ParseInt(name, value));
    } else if (name == "Max") {
        SetMax(vcl::ParseInt(name, value));
    } else if (name == "Position") {
        SetPosition(vcl::ParseInt(name, value));
    } else if (name == "Wrap") {
        if (vcl::ParseBool(name, value)) {
            vcl::BadValue(name, value); // the control never wraps
        }
    } else {
        TControl::SetProperty(name, value);
    }
}
