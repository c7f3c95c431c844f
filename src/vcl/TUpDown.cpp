#include "vcl/TUpDown.h"

#include "vcl/detail/AccessibleFactory.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/PropertyValues.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <algorithm>

using vcl::AnsiToQString;

namespace {

// One widget with both arrows, so a click lands on the control itself: the
// upper half steps up, the lower half down. Held down, an arrow repeats after
// a pause, as the platform's spin buttons do. It takes the focus by Tab
// only, so a mouse click leaves the focus where it was.
class ArrowPair : public QWidget {
public:
    explicit ArrowPair(TUpDown* owner) : owner(owner) {
        repeat_.setSingleShot(false);
        QObject::connect(&repeat_, &QTimer::timeout, this, [this] {
            repeat_.setInterval(kRepeatInterval);
            Step();
        });
        setFocusPolicy(Qt::TabFocus);
    }
    TUpDown* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = height() / 2;
        DrawHalf(painter, QRect(0, 0, width(), half), btNext);
        DrawHalf(painter, QRect(0, half, width(), height() - half), btPrev);
        if (hasFocus()) {
            // The arrows fill the control, so the focus mark is a frame
            // around both in the highlight colour.
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (owner == nullptr || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) {
            QWidget::keyPressEvent(event);
            return;
        }
        // The same click as on the arrow; at a limit it changes nothing.
        owner->Click(event->key() == Qt::Key_Up ? btNext : btPrev);
    }
    void focusInEvent(QFocusEvent* event) override {
        update();
        QWidget::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        update();
        QWidget::focusOutEvent(event);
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

// What a screen reader sees: a spin box whose value is the position, with
// the two arrows as its increase and decrease actions. Its text is the value
// as the user reads it (a letter where the position is a character code):
// screen readers speak a spin box's text before its number.
class UpDownAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public QAccessibleTextInterface {
public:
    explicit UpDownAccessible(ArrowPair* pair)
        : QAccessibleWidget(pair, QAccessible::SpinBox), pair_(pair) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && owner() != nullptr) {
            return AnsiToQString(owner()->ValueText());
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return owner() ? owner()->Position() : 0; }
    QVariant maximumValue() const override { return owner() ? owner()->Max() : 0; }
    QVariant minimumValue() const override { return owner() ? owner()->Min() : 0; }
    QVariant minimumStepSize() const override { return 1; }
    // A value set by an assistive tool goes the way of the arrows, one
    // click at a time, so the window hears of every step.
    void setCurrentValue(const QVariant& value) override {
        TUpDown* updown = owner();
        if (updown == nullptr || !value.canConvert<int>()) {
            return;
        }
        const int target = value.toInt();
        while (updown->Position() != target) {
            const int before = updown->Position();
            updown->Click(target > before ? btNext : btPrev);
            if (updown->Position() == before) {
                return; // at a limit, or the control cannot be used now
            }
        }
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& action) override {
        if (action == increaseAction() || action == decreaseAction()) {
            if (owner() != nullptr) {
                owner()->Click(action == increaseAction() ? btNext : btPrev);
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The text: read only, without caret or selection.
    QString text(int startOffset, int endOffset) const override {
        const QString shown = text(QAccessible::Value);
        const int start = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
        const int end = std::clamp(endOffset < 0 ? static_cast<int>(shown.size()) : endOffset,
                                   start, static_cast<int>(shown.size()));
        return shown.mid(start, end - start);
    }
    int characterCount() const override {
        return static_cast<int>(text(QAccessible::Value).size());
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    TUpDown* owner() const { return pair_ != nullptr ? pair_->owner : nullptr; }
    QPointer<ArrowPair> pair_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* pair = dynamic_cast<ArrowPair*>(object)) {
        return new UpDownAccessible(pair);
    }
    return nullptr;
}

} // namespace

TUpDown::TUpDown(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new ArrowPair(this)) {
    vcl::InstallAccessibleFactory(&MakeAccessible);
}

std::string TUpDown::ValueText() const {
    if (valueAsCharacter_ && position_ > 0 && position_ < 0x100) {
        return std::string(1, static_cast<char>(position_));
    }
    return std::to_string(position_);
}

void TUpDown::PositionChanged() {
    if (Handle() != nullptr && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(Handle(), position_);
        QAccessible::updateAccessibility(&event);
    }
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

void TUpDown::SetPosition(int position, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(
        this, Name(), "Position", where, [this] { return vcl::record::Value::Number(position_); });
    const int before = position_;
    position_ = std::clamp(position, min_, max_);
    if (position_ != before) {
        PositionChanged();
    }
}

std::vector<std::string_view> TUpDown::EventNames() const {
    return {"OnClick"};
}

void TUpDown::Click(TUDBtnType button) {
    const bool up = button == btNext;
    const char* const label = up ? "OnClick(btNext)" : "OnClick(btPrev)";
    const auto kind = up ? vcl::record::EventKind::ArrowUp : vcl::record::EventKind::ArrowDown;
    const auto fire = [&] {
        return Fire("OnClick", label, kind, {}, static_cast<bool>(OnClick),
                    [&] { OnClick(this, button); });
    };
    if (!CanFire()) {
        fire(); // records why nothing happens
        return;
    }
    const long long step = up ? 1 : -1;
    const auto next = static_cast<int>(std::clamp<long long>(position_ + step, min_, max_));
    if (next == position_) {
        // At a limit: nothing changes, nothing fires.
        Refuse("OnClick", label, kind, {},
               up ? vcl::record::Refusal::AtUpperEnd : vcl::record::Refusal::AtLowerEnd, position_);
        return;
    }
    const int before = position_;
    position_ = next;
    PositionChanged();
    if (!fire()) {
        // The event was dropped before its handler: the step goes with it.
        position_ = before;
        PositionChanged();
    }
}

void TUpDown::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Min") {
        SetMin(vcl::ParseInt(name, value));
    } else if (name == "Max") {
        SetMax(vcl::ParseInt(name, value));
    } else if (name == "Position") {
        SetPosition(vcl::ParseInt(name, value));
    } else if (name == "AccessibleValue") {
        // "Number" (the default) or "Character": how a screen reader reads
        // the position.
        if (value == "Number" || value == "Character") {
            valueAsCharacter_ = value == "Character";
        } else {
            vcl::BadValue(name, value);
        }
    } else if (name == "Wrap") {
        if (vcl::ParseBool(name, value)) {
            vcl::BadValue(name, value); // the control never wraps
        }
    } else {
        TControl::SetProperty(name, value);
    }
}
