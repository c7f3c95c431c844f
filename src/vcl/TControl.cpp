/*
 * Implements the base of every control: the constructor hooks the widget into its parent's client
 * widget and child list, setters keep the control's own state and push it to the widget, and every
 * event goes Fire → WhyNotFiring → (an installed EventHold, if any) → RunHandler or a NotFired
 * record. Values that kinds hold back sit in one shared list, emptied by ShowHeldValues when
 * RunHandler returns or on the event loop's next turn. Screen reader announcements and held values
 * both wait on zero-delay timers tied to the widget, so a destroyed widget drops them.
 */
#include "vcl/TControl.h"

#include "vcl/EventHold.h"
#include "vcl/TForm.h"
#include "vcl/TWinControl.h"
#include "vcl/detail/Announcer.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/FontsAndColours.h"
#include "vcl/detail/PropertyValues.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <vector>

using vcl::AnsiToQString;

TControl::TControl(TWinControl* parent, std::string name, QWidget* widget)
    : name_(std::move(name)), parent_(parent), widget_(widget) {
    if (parent_ != nullptr) {
        // Children live in the parent's ClientWidget, which may differ from the parent's own
        // Handle(); the destructor undoes the children_ entry.
        widget->setParent(parent_->ClientWidget());
        parent_->children_.push_back(this);
        // A child shows with its parent; setParent alone would leave it hidden.
        widget->setVisible(true);
    }
    // Qualified so the base look is what runs here; a kind that overrides ApplyLook must call its
    // own from its constructor (as TBitBtn does), since during this constructor the override is
    // not yet reachable.
    TControl::ApplyLook();
}

namespace {

// Controls that hold back a value until the running handler returns.
std::vector<TControl*>& HeldBack() {
    // One list for all controls; a control is in it at most once, because only HoldValueBack calls
    // StartHolding and only while holdingValue_ is false.
    static std::vector<TControl*> controls;
    return controls;
}

} // namespace

void vcl::detail::ShowHeldValues() {
    // Showing holds nothing new back, but take the list first all the same.
    std::vector<TControl*> controls;
    // Swapping empties the shared list before any ShowHeldValue runs, so a control that holds back
    // again meanwhile lands in a fresh list instead of the one being walked.
    controls.swap(HeldBack());
    for (TControl* control : controls) {
        // Cleared before the show, so a later HoldValueBack registers the control anew.
        control->holdingValue_ = false;
        control->ShowHeldValue();
    }
}

TControl::~TControl() {
    vcl::record::Forget(this);
    if (holdingValue_) {
        // Without this a later flush would call ShowHeldValue on a destroyed control.
        std::erase(HeldBack(), this);
    }
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // widget_ is a QPointer, null if Qt already deleted the widget (for instance with its parent
    // widget); deleting null does nothing.
    delete widget_.data();
}

TForm* TControl::Form() const {
    TWinControl* top = parent_;
    // Example: a button on a panel on a form walks panel → form and stops, since the form has no
    // parent; a form itself starts from a null parent_ and yields null.
    while (top != nullptr && top->Parent() != nullptr) {
        top = top->Parent();
    }
    return dynamic_cast<TForm*>(top);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    // Negative sizes become 0; left and top are kept as given, negative too.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    if (widget_ == nullptr) {
        return;
    }
    if (widget_->isWindow()) {
        // A window is placed by its frame and sized by its client area.
        widget_->move(left_, top_);
        widget_->resize(width_, height_);
    } else {
        widget_->setGeometry(left_, top_, width_, height_);
    }
}

void TControl::SetEnabled(bool enabled, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Enabled", where,
                                           [this] { return vcl::record::Value::Flag(enabled_); });
    // Only on a true → false change, and before the widget is disabled, so the focus still sits
    // here when PassFocusOn moves it.
    if (!enabled && enabled_ && HoldsFocus()) {
        PassFocusOn();
    }
    enabled_ = enabled;
    if (widget_ != nullptr) {
        widget_->setEnabled(enabled);
    }
}

void TControl::SetVisible(bool visible, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Visible", where,
                                           [this] { return vcl::record::Value::Flag(visible_); });
    visible_ = visible;
    if (widget_ != nullptr) {
        widget_->setVisible(visible);
    }
}

const TFont& TControl::Font() const {
    // Climbs parent by parent until a control with its own font, or the root, whose font_ is used
    // even if parentFont_ is still set.
    if (parentFont_ && parent_ != nullptr) {
        return parent_->Font();
    }
    return font_;
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    // Children that follow this font are refreshed too; SetColor below refreshes only this
    // control, as colour is not inherited.
    RefreshLook();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    ApplyLook();
}

void TControl::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Enabled") {
        SetEnabled(vcl::ParseBool(name, value));
    } else if (name == "Visible") {
        SetVisible(vcl::ParseBool(name, value));
    } else if (name == "AccessibleName") {
        if (widget_ != nullptr) {
            widget_->setAccessibleName(AnsiToQString(value));
        }
    } else if (name == "AccessibleDescription") {
        if (widget_ != nullptr) {
            widget_->setAccessibleDescription(AnsiToQString(value));
        }
    } else if (name == "AnnounceChanges") {
        announceChanges_ = vcl::ParseBool(name, value);
    } else if (name == "PassFocusTo") {
        passFocusTo_ = value;
    } else {
        vcl::UnknownProperty(name_.empty() ? "this control" : name_, name);
    }
}

bool TControl::HoldsFocus() const {
    if (widget_ == nullptr) {
        return false;
    }
    // The window's focus widget, so that this holds while a message box
    // has the keyboard too.
    const QWidget* focused = widget_->window()->focusWidget();
    // isAncestorOf covers kinds whose focus sits on an inner child widget.
    return focused != nullptr && (focused == widget_ || widget_->isAncestorOf(focused));
}

void TControl::PassFocusOn() {
    if (passFocusTo_.empty()) {
        return; // the toolkit moves it on to the next tab stop
    }
    // Unlike Form(), this starts at the control itself, so a form's own PassFocusTo is looked up
    // on that form.
    const TControl* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    const auto* form = dynamic_cast<const TForm*>(top);
    TControl* next = form != nullptr ? form->FindComponent(passFocusTo_) : nullptr;
    QWidget* target = next != nullptr ? TWinControl::TabStopWidget(*next) : nullptr;
    // An unknown name or a control with no tab stop widget leaves the focus where the toolkit puts
    // it.
    if (target != nullptr) {
        // As by Tab: the focus mark shows, and screen readers follow.
        target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        target->setFocus(Qt::TabFocusReason);
    }
}

void TControl::AnnounceLater() {
    if (widget_ == nullptr) {
        return;
    }
    // Once the handler is done: a handler may assign many times, and what
    // counts is the text it leaves.
    announcementDue_ = true;
    // announcementDue_ stops TextAssigned from queueing a second timer while one waits; widget_ as
    // the context drops the call if the widget is destroyed first.
    QTimer::singleShot(0, widget_, [this] { AnnounceText(); });
}

void TControl::AnnounceText() {
    announcementDue_ = false;
    // The focused control is read by the screen reader anyway.
    if (HoldsFocus() || widget_->window() != QApplication::activeWindow()) {
        return;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget_);
    QAccessibleTextInterface* text = iface != nullptr ? iface->textInterface() : nullptr;
    if (text == nullptr || text->characterCount() == 0) {
        return;
    }
    // The start is enough to tell what is there, however long the text.
    const QString start = text->text(0, std::min(text->characterCount(), 1000));
    vcl::Announce(widget_, vcl::ChangeAnnouncement(iface->text(QAccessible::Name), start));
}

bool TControl::CanFire() const {
    if (widget_ == nullptr) {
        return false;
    }
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        if (!c->enabled_ || !c->visible_) {
            return false;
        }
        // The form itself counts as visible only while its window is shown.
        if (c->parent_ == nullptr && (c->widget_ == nullptr || !c->widget_->isVisible())) {
            return false;
        }
    }
    return true;
}

void TControl::ApplyLook() {
    if (widget_ == nullptr) {
        return;
    }
    widget_->setFont(vcl::ToQFont(Font()));
    // A fresh palette each time, so a colour dropped from font or control does not linger from an
    // earlier call.
    QPalette palette;
    const QColor text = vcl::ToQColor(Font().Color);
    if (text.isValid()) {
        // Buttons write in ButtonText; everything else in WindowText or Text.
        std::vector<QPalette::ColorRole> roles;
        if (qobject_cast<QAbstractButton*>(widget_) != nullptr) {
            roles = {QPalette::ButtonText};
        } else {
            roles = {QPalette::WindowText, QPalette::Text};
        }
        // The Disabled group keeps the default, so disabled text still looks disabled.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            for (auto role : roles) {
                palette.setColor(group, role, text);
            }
        }
    }
    const QColor back = vcl::ToQColor(color_);
    if (back.isValid()) {
        palette.setColor(QPalette::Window, back);
    }
    widget_->setPalette(palette);
    // With no valid background colour the widget fills nothing and its parent shows through.
    widget_->setAutoFillBackground(back.isValid());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) {
        // Scroll bars draw their arrows in the text colour; they keep the usual one.
        QPalette plain;
        plain.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        area->verticalScrollBar()->setPalette(plain);
        area->horizontalScrollBar()->setPalette(plain);
    }
}

void TControl::RefreshLook() {
    ApplyLook();
    if (auto* container = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : container->Controls()) {
            // A child with a font of its own is skipped, and with it its children, which follow
            // that child's font.
            if (child->parentFont_) {
                child->RefreshLook();
            }
        }
    }
}

void TControl::StartHolding() {
    holdingValue_ = true;
    HeldBack().push_back(this);
    // Called outside a handler run (a handler called directly), nothing ends
    // the run: the event loop's next turn shows it then.
    static bool queued = false;
    // queued is shared by all controls, so any number of StartHolding calls within one turn of the
    // loop leave one timer; while Recording() is true the timer is not set and RunHandler's return
    // does the flush.
    if (!vcl::record::Recording() && !queued && widget_ != nullptr) {
        queued = true;
        QTimer::singleShot(0, widget_, [] {
            queued = false;
            vcl::detail::ShowHeldValues();
        });
    }
}

std::vector<TControl::EventBinding> TControl::Events() const {
    std::vector<EventBinding> events;
    for (const std::string_view event : EventNames()) {
        const Binding* binding = FindBinding(event);
        if (binding != nullptr) {
            // Every event name gives one entry; an unbound event gets empty handler and design.
            events.push_back({std::string(event), binding->handler, binding->design});
        } else {
            events.push_back({std::string(event), "", ""});
        }
    }
    return events;
}

void TControl::BindHandlerName(std::string_view event, std::string_view form, std::string handler) {
    for (Binding& binding : bindings_) {
        if (binding.event == event) {
            binding.form = form;
            // handler is copied into binding.handler before it is moved into design; swapping the
            // two lines would leave handler empty.
            binding.handler = handler;
            binding.design = std::move(handler);
            return;
        }
    }
    // Copied before handler is moved into the new binding.
    std::string design = handler;
    bindings_.push_back(
        {std::string(event), std::string(form), std::move(handler), std::move(design)});
}

void TControl::RebindHandlerName(std::string_view event, std::string handler) {
    for (Binding& binding : bindings_) {
        if (binding.event == event) {
            binding.handler = std::move(handler);
            return;
        }
    }
    // An event the layout left unbound: its design is none.
    bindings_.push_back({std::string(event), FormName(), std::move(handler), ""});
}

const TControl::Binding* TControl::FindBinding(std::string_view event) const {
    for (const Binding& binding : bindings_) {
        if (binding.event == event) {
            return &binding;
        }
    }
    return nullptr;
}

// The name of the form this control is on ("Form1"), as the layout gave it.
std::string TControl::FormName() const {
    // A control on no form, such as a form itself, uses its own name; failing a name, the form
    // name any binding recorded, first this control's, then the form's.
    const TControl* form = Form();
    if (form == nullptr) {
        form = this;
    }
    if (!form->Name().empty()) {
        return form->Name();
    }
    for (const Binding& binding : bindings_) {
        if (!binding.form.empty()) {
            return binding.form;
        }
    }
    for (const Binding& binding : form->bindings_) {
        if (!binding.form.empty()) {
            return binding.form;
        }
    }
    return {};
}

std::pair<vcl::record::Refusal, std::string> TControl::WhyNotFiring() const {
    using vcl::record::Refusal;
    if (widget_ == nullptr) {
        return {Refusal::NoWindow, Name()};
    }
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        // A nameless control in the chain is reported under the form's name.
        std::string name = c->Name().empty() ? FormName() : c->Name();
        if (!c->enabled_) {
            return {Refusal::Disabled, std::move(name)};
        }
        if (!c->visible_) {
            return {Refusal::Invisible, std::move(name)};
        }
        if (c->parent_ == nullptr && (c->widget_ == nullptr || !c->widget_->isVisible())) {
            return {Refusal::WindowHidden, std::move(name)};
        }
    }
    return {Refusal::None, {}};
}

vcl::record::Event TControl::Described(std::string_view event, std::string_view label,
                                       vcl::record::EventKind kind, std::string subject) const {
    const Binding* binding = FindBinding(event);
    const std::string form = FormName();
    vcl::record::Event described;
    // The record names the form's class: "Form1" becomes "TForm1"; an empty name stays empty.
    described.form = form.empty() ? "" : "T" + form;
    described.control = Name().empty() ? form : Name();
    described.event = label;
    described.kind = kind;
    described.subject = std::move(subject);
    described.handler = binding != nullptr ? binding->handler : "";
    return described;
}

void TControl::RunHandler(std::string_view event, std::string_view label,
                          vcl::record::EventKind kind, std::string subject,
                          const std::function<void()>& call) {
    // Once the outermost handler has returned, however it ends, the window
    // shows what it held back.
    struct ShowHeldOnReturn {
        ~ShowHeldOnReturn() {
            if (!vcl::record::Recording()) {
                vcl::detail::ShowHeldValues();
            }
        }
    } showHeld;
    const vcl::record::RunScope run(Described(event, label, kind, std::move(subject)));
    call();
}

void TControl::Refuse(std::string_view event, std::string_view label, vcl::record::EventKind kind,
                      std::string subject, vcl::record::Refusal refusal, int position) {
    vcl::record::NotFired(Described(event, label, kind, std::move(subject)), refusal, Name(),
                          position);
}

bool TControl::Fire(std::string_view event, std::string_view label, vcl::record::EventKind kind,
                    std::string subject, bool handlerSet, const std::function<void()>& call) {
    auto [refusal, by] = WhyNotFiring();
    // NoHandler is chosen only when nothing else stops the event, so a disabled button without a
    // handler is recorded as Disabled.
    if (refusal == vcl::record::Refusal::None && !handlerSet) {
        refusal = vcl::record::Refusal::NoHandler;
        by = Name();
    }
    vcl::EventHold* hold = vcl::EventHoldInstalled();
    // The hook is asked only while Recording() is false.
    if (hold != nullptr && !vcl::record::Recording()) [[unlikely]] {
        return FireHeld(*hold, event, label, kind, std::move(subject), refusal, std::move(by),
                        call);
    }
    if (refusal != vcl::record::Refusal::None) {
        vcl::record::NotFired(Described(event, label, kind, std::move(subject)), refusal,
                              std::move(by));
    } else {
        RunHandler(event, label, kind, std::move(subject), call);
    }
    // True also when the event was refused; TBitBtn::Click therefore asks CanFire itself before
    // closing the form.
    return true;
}

bool TControl::FireHeld(vcl::EventHold& hold, std::string_view event, std::string_view label,
                        vcl::record::EventKind kind, std::string subject,
                        vcl::record::Refusal refusal, std::string refusedBy,
                        const std::function<void()>& call) {
    // subject is copied into the description here because it is moved into RunHandler below.
    const vcl::HeldEvent held{this, event, Described(event, label, kind, subject), refusal};
    if (hold.Before(held)) {
        // A dropped event is recorded as Dropped only; the refusal found earlier is not recorded,
        // and After is not called.
        vcl::record::NotFired(held.described, vcl::record::Refusal::Dropped, Name());
        return false;
    }
    if (refusal != vcl::record::Refusal::None) {
        vcl::record::NotFired(held.described, refusal, std::move(refusedBy));
    } else {
        RunHandler(event, label, kind, std::move(subject), call);
    }
    // The hook may have gone while the handler ran (its window closed).
    if (vcl::EventHoldInstalled() == &hold) {
        hold.After(held);
    }
    return true;
}
