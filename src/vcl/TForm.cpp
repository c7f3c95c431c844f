#include "vcl/TForm.h"

#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/Look.h"
#include "vcl/detail/ScreenPlacement.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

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
    TForm* form = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (form != nullptr) {
            form->WindowClosed();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (form != nullptr && form->HandleKey(event->key(), event->modifiers())) {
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

namespace {

// The letter after the single '&' of a caption, upper-cased, or 0.
char32_t Accelerator(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        const QString letter = AnsiToQString(caption.substr(i + 1, 1));
        return letter.isEmpty() ? 0 : letter.at(0).toUpper().unicode();
    }
    return 0;
}

} // namespace

TForm::TForm() : TWinControl(nullptr, std::string(), new Window()) {
    vcl::InstallAccessibleFactory(&MakeWindowAccessible);
    window_ = static_cast<Window*>(Handle());
    window_->form = this;
    Application->Track(this);
    SetColor(clBtnFace);
    RefreshLook();
}

TForm::~TForm() {
    window_->form = nullptr;
    Application->Unregister(this);
    // Children before their containers, so no control outlives its parent.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

std::string TForm::Caption() const {
    return QStringToAnsi(window_->windowTitle());
}

void TForm::SetCaption(const std::string& caption) {
    window_->setWindowTitle(AnsiToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    SetBounds(Left(), Top(), width, height);
}

int TForm::ClientWidth() const {
    return window_->width();
}

int TForm::ClientHeight() const {
    return window_->height();
}

void TForm::Show() {
    closed_ = false;
    if (!window_->isVisible()) {
        // A window's position is that of its frame, as the layout gives it.
        const QPoint place = vcl::PlaceOnScreen(window_, QPoint(Left(), Top()));
        SetBounds(place.x(), place.y(), Width(), Height());
    }
    SetVisible(true);
    window_->activateWindow();
}

void TForm::Close() {
    window_->close();
}

void TForm::WindowClosed() {
    closed_ = true;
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
        OnCreate(this);
    }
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
    const QWidget* focused = window_->focusWidget();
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
    const QWidget* focused = window_->focusWidget();
    const TControl* current = focused != nullptr ? ControlOf(focused) : nullptr;
    const auto at = std::find(order.begin(), order.end(), current) - order.begin();
    const std::ptrdiff_t step = forward ? 1 : -1;
    std::ptrdiff_t index = at < count ? at : (forward ? -1 : count);
    for (std::ptrdiff_t tried = 0; tried < count; ++tried) {
        index = ((index + step) % count + count) % count;
        if (QWidget* target = TWinControl::TabStopWidget(*order[static_cast<std::size_t>(index)])) {
            // Styles draw focus marks only once the keyboard has moved the focus.
            window_->setAttribute(Qt::WA_KeyboardFocusChange);
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TForm::Adopt(std::unique_ptr<TControl> component) {
    components_.push_back(std::move(component));
}

bool TForm::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The first usable default button in creation order takes Enter.
        for (const auto& component : components_) {
            auto* button = dynamic_cast<TBitBtn*>(component.get());
            if (button != nullptr && button->Default() && button->CanFire()) {
                button->Click();
                return true;
            }
        }
        return false;
    }
    if ((modifiers & Qt::AltModifier) != 0 && key > 0 && key < 0x100) {
        for (const auto& component : components_) {
            auto* button = dynamic_cast<TBitBtn*>(component.get());
            if (button != nullptr && Accelerator(button->Caption()) == static_cast<char32_t>(key) &&
                button->CanFire()) {
                button->Click();
                return true;
            }
        }
    }
    return false;
}

void TForm::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else if (name == "Left") {
        SetBounds(vcl::ParseInt(name, value), Top(), Width(), Height());
    } else if (name == "Top") {
        SetBounds(Left(), vcl::ParseInt(name, value), Width(), Height());
    } else if (name == "ClientWidth") {
        SetClientSize(vcl::ParseInt(name, value), ClientHeight());
    } else if (name == "ClientHeight") {
        SetClientSize(ClientWidth(), vcl::ParseInt(name, value));
    } else {
        TWinControl::SetProperty(name, value);
    }
}
