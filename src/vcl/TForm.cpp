#include "vcl/TForm.h"

#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/detail/AccessibleFactory.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/ScreenPlacement.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>
#include <stdexcept>

using vcl::AnsiToQString;

namespace {
// Starts the toolkit before the first widget is made, whoever comes first.
struct ToolkitStarted {
    ToolkitStarted() { Application->Initialize(); }
};

// A form's top-level widget, as the accessibility factory knows it.
class TopLevelWidget : public QWidget {};

// A plain widget reads as a filler; screen readers follow the focus only
// inside what they know as a window, named by its caption.
QAccessibleInterface* MakeWindowAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TopLevelWidget*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}
} // namespace

class TForm::Window : private ToolkitStarted, public TopLevelWidget {
public:
    Window() { QCoreApplication::instance()->installEventFilter(this); }
    TForm* form = nullptr;

protected:
    // Alt+letter goes to the form before any control inside sees it: a memo
    // would take the letter as typing and the grid as a search.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (form != nullptr && event->type() == QEvent::KeyPress) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            if (widget != nullptr && widget->window() == this &&
                form->PressAccelerator(key->key(), key->modifiers())) {
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    // Shown by whatever way (Show, or the widget's own show by a key), the
    // form opens wholly on its screen, placed before Qt makes and maps its
    // window (moved in the show event instead, under Wine it opened askew).
    void setVisible(bool visible) override {
        if (visible && form != nullptr && !isVisible()) {
            form->PlaceOnScreen();
        }
        TopLevelWidget::setVisible(visible);
    }
    // Shown by whatever way, the form counts as visible again, so that its
    // controls fire: a window closed and shown anew by a key, for one.
    void showEvent(QShowEvent* event) override {
        TopLevelWidget::showEvent(event);
        if (form != nullptr && !event->spontaneous()) {
            form->visible_ = true;
        }
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (form != nullptr) {
            form->WindowClosed();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (form != nullptr && form->PressDefaultButton(event->key(), event->modifiers())) {
            event->accept();
            return;
        }
        TopLevelWidget::keyPressEvent(event);
    }
    // Tab and Shift+Tab from any widget inside end up here.
    bool focusNextPrevChild(bool next) override {
        return form != nullptr ? form->SelectNext(next) : TopLevelWidget::focusNextPrevChild(next);
    }
};

TForm::Window* TForm::window() const {
    return HandleAs<Window>();
}

TForm::TForm() : TWinControl(nullptr, std::string(), new Window()) {
    vcl::InstallAccessibleFactory(&MakeWindowAccessible);
    window()->form = this;
    Application->Track(this);
    SetColor(clBtnFace);
    RefreshLook();
}

TForm::~TForm() {
    window()->form = nullptr;
    Application->Unregister(this);
    // Children before their containers, so no control outlives its parent.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    window()->setWindowTitle(AnsiToQString(caption_));
}

void TForm::SetClientSize(int width, int height) {
    SetBounds(Left(), Top(), width, height);
}

int TForm::ClientWidth() const {
    return window()->width();
}

int TForm::ClientHeight() const {
    return window()->height();
}

void TForm::Show() {
    if (!window()->isVisible()) {
        // On a small screen at a high scale the main window would not fit:
        // its screen's scale is lowered before anything of ours shows there.
        if (window()->windowHandle() == nullptr && Application->MainForm() == this) {
            vcl::FitScaleToScreen(window(), QPoint(Left(), Top()));
        }
    }
    SetVisible(true);
    window()->activateWindow();
}

void TForm::PlaceOnScreen() {
    // A window's position is that of its frame, as the layout gives it.
    const QPoint place = vcl::PlaceOnScreen(window(), QPoint(Left(), Top()));
    SetBounds(place.x(), place.y(), Width(), Height());
}

void TForm::Close() {
    window()->close();
}

void TForm::WindowClosed() {
    TControl::SetVisible(false);
    if (OnClosed) {
        OnClosed();
    }
    Application->FormClosed(this);
}

TControl* TForm::FindComponent(std::string_view name) const {
    for (const auto& component : components_) {
        if (component->Name() == name) {
            return component.get();
        }
    }
    return nullptr;
}

void TForm::DoCreate() {
    if (OnCreate) {
        RunHandler("OnCreate", "OnCreate", vcl::record::EventKind::Creation, {},
                   [this] { OnCreate(this); });
    }
}

std::vector<std::string_view> TForm::EventNames() const {
    return {"OnCreate"};
}

TControl* TForm::ControlOf(const QWidget* widget) const {
    // The innermost control: a child's widget lies inside its container's.
    TControl* found = nullptr;
    for (const auto& component : components_) {
        const QWidget* handle = component->Handle();
        if (handle != nullptr && (handle == widget || handle->isAncestorOf(widget)) &&
            (found == nullptr || found->Handle()->isAncestorOf(handle))) {
            found = component.get();
        }
    }
    return found;
}

TControl* TForm::ActiveControl() const {
    const QWidget* focused = window()->focusWidget();
    if (focused != nullptr) {
        if (TControl* control = ControlOf(focused)) {
            return control;
        }
    }
    return activeControl_;
}

void TForm::SetActiveControl(TControl* control) {
    activeControl_ = control;
    QWidget* target = control != nullptr ? TWinControl::TabStopWidget(*control) : nullptr;
    if (target != nullptr) {
        // Before the window shows this only marks the widget; the focus
        // moves there when the window becomes active.
        target->setFocus(Qt::OtherFocusReason);
    }
}

bool TForm::SelectNext(bool forward) {
    const std::vector<TControl*> order = TabOrderedControls();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    if (count == 0) {
        return false;
    }
    // Start from the control that holds the focus, even if it has just been
    // disabled: the next stop is the one after it in the tab order.
    const QWidget* focused = window()->focusWidget();
    const TControl* current = focused != nullptr ? ControlOf(focused) : nullptr;
    const auto at = std::find(order.begin(), order.end(), current) - order.begin();
    const std::ptrdiff_t step = forward ? 1 : -1;
    std::ptrdiff_t index = at < count ? at : (forward ? -1 : count);
    for (std::ptrdiff_t tried = 0; tried < count; ++tried) {
        index = ((index + step) % count + count) % count;
        if (QWidget* target = TWinControl::TabStopWidget(*order[static_cast<std::size_t>(index)])) {
            // Styles draw focus marks only once the keyboard has moved the focus.
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TForm::Adopt(std::unique_ptr<TControl> component) {
    components_.push_back(std::move(component));
}

void TForm::AddButton(TBitBtn* button) {
    buttons_.push_back(button);
}

void TForm::RemoveButton(TBitBtn* button) {
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), button), buttons_.end());
}

bool TForm::PressDefaultButton(int key, Qt::KeyboardModifiers modifiers) {
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    for (TBitBtn* button : buttons_) {
        if (button->Default() && button->CanFire()) {
            button->Click();
            return true;
        }
    }
    return false;
}

bool TForm::PressAccelerator(int key, Qt::KeyboardModifiers modifiers) {
    // Alt or Alt+Shift alone: Ctrl+Alt is AltGr on some keyboards, which types.
    if ((modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::AltModifier || key <= 0 ||
        key >= 0x100) {
        return false;
    }
    for (TBitBtn* button : buttons_) {
        if (button->Accelerator() == static_cast<char32_t>(key) && button->CanFire()) {
            button->Click();
            return true;
        }
    }
    return false;
}
