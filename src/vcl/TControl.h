// A control: one native Qt widget placed at an exact pixel position inside
// its parent, with the properties every kind shares. The control keeps its
// own state and pushes it to the widget; Qt's signals stay inside this layer.
#pragma once

#include "vcl/EventRecord.h"
#include "vcl/Graphics.h"
#include "vcl/TObject.h"

#include "vcl/SourceLocation.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TWinControl;
class TForm;
namespace vcl {
class EventHold;
}

namespace vcl::detail {
// Shows every value the controls held back while a handler ran: called when
// the outermost handler returns, and before a message box (the window behind
// it shows what the handler has set so far).
void ShowHeldValues();
} // namespace vcl::detail

class TControl : public TObject {
public:
    ~TControl() override;

    // The native widget, for tests that click, type and look as a person would.
    QWidget* Handle() const { return widget_; }

    const std::string& Name() const { return name_; }
    TWinControl* Parent() const { return parent_; }
    // The form this control is on; null for a form and for a control on none.
    TForm* Form() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    // Setters that a handler calls take the caller's line for the event
    // record (vcl/EventRecord.h); callers leave it out.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled, vcl::source_location where = vcl::source_location::current());
    bool Visible() const { return visible_; }
    void SetVisible(bool visible, vcl::source_location where = vcl::source_location::current());

    // A control without a font of its own shows its parent's.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // Sets a property from the layout by its name and text value ("Enabled",
    // "false"). Throws std::invalid_argument on a name or value the kind does
    // not know, so a wrong layout fails at once. Every kind knows these:
    //   AccessibleName, AccessibleDescription: what a screen reader calls
    //     the control and what it says about it after its name;
    //   AnnounceChanges: "true" to have a screen reader told the control's
    //     name and new text whenever the program changes its text while the
    //     focus is elsewhere;
    //   PassFocusTo: the control that takes the focus when this one is
    //     disabled while it holds it (if that one can take it then), in
    //     place of the next tab stop: where the user's work goes on.
    virtual void SetProperty(std::string_view name, std::string_view value);

    // The events this kind has ("OnClick"), the handler bound to each now,
    // and the one the layout bound, as the designer names them
    // ("BitBtn3Click"; empty: none).
    struct EventBinding {
        std::string event;
        std::string handler;
        std::string design;
    };
    std::vector<EventBinding> Events() const;
    // The layout names the handler it binds, with the form's name ("Form1").
    void BindHandlerName(std::string_view event, std::string_view form, std::string handler);
    // A binding changed while the program runs (vcl/Rebinding.h): the design stays known.
    void RebindHandlerName(std::string_view event, std::string handler);

protected:
    TControl(TWinControl* parent, std::string name, QWidget* widget);

    // The widget as the kind made it: the one way a kind reaches its own
    // widget's type. Null once the widget is gone.
    template <class Widget> Widget* HandleAs() const {
        return static_cast<Widget*>(widget_.data());
    }

    // True while the user may set off this control's events: the control and
    // every parent up to the form are enabled and visible.
    bool CanFire() const;

    // The kind's events, for Events().
    virtual std::vector<std::string_view> EventNames() const { return {}; }

    // The one way an event reaches its handler, so that the event record
    // sees every event of every kind. If the control can fire and a handler
    // is set, call() runs it under the record; otherwise the record notes
    // the event and why no handler ran. event names the binding ("OnClick"),
    // label the event as the log shows it ("OnClick(btNext)"), kind and
    // subject what set it off (a click on the caption "Bereinigen").
    // A hook a tool window installed (vcl/EventHold.h) may hold the event
    // first and drop it: then Fire returns false, and the kind undoes what
    // the user's action did before the event (an up-down's step, a radio
    // item's mark).
    bool Fire(std::string_view event, std::string_view label, vcl::record::EventKind kind,
              std::string subject, bool handlerSet, const std::function<void()>& call);
    // Runs the handler under the record without asking CanFire (a form's
    // creation, before it is shown).
    void RunHandler(std::string_view event, std::string_view label, vcl::record::EventKind kind,
                    std::string subject, const std::function<void()>& call);
    // Notes an event that reaches no handler for a reason of the kind's own
    // (the up-down at its limit, at `position`).
    void Refuse(std::string_view event, std::string_view label, vcl::record::EventKind kind,
                std::string subject, vcl::record::Refusal refusal, int position = 0);
    // The name of the form the control is on ("Form1"), as the layout gave it.
    std::string FormName() const;

    // A kind that holds back pushing a value to its widget while a handler
    // runs (each assignment would cost a display) calls this; ShowHeldValue()
    // is then called once the handler has returned. Inline: a handler's loop
    // may call it millions of times, all but the first finding it done.
    void HoldValueBack() {
        if (!holdingValue_) [[unlikely]] {
            StartHolding();
        }
    }
    virtual void ShowHeldValue() {}

    // Pushes font and colour to the widget; kinds with their own palette needs override it.
    virtual void ApplyLook();
    // Applies the look to this control and to every child that shows its font.
    void RefreshLook();

    void SetName(std::string name) { name_ = std::move(name); }

    // Kinds with a text call this when the program has assigned it.
    void TextAssigned() {
        if (announceChanges_ && !announcementDue_) [[unlikely]] {
            AnnounceLater();
        }
    }

private:
    friend class TForm; // presses default buttons only when they can fire
    bool HoldsFocus() const;
    void PassFocusOn();
    void AnnounceText();
    void AnnounceLater();
    void StartHolding();
    // Why the control cannot fire now; Refusal::None when it can.
    std::pair<vcl::record::Refusal, std::string> WhyNotFiring() const;
    vcl::record::Event Described(std::string_view event, std::string_view label,
                                 vcl::record::EventKind kind, std::string subject) const;
    bool FireHeld(vcl::EventHold& hold, std::string_view event, std::string_view label,
                  vcl::record::EventKind kind, std::string subject, vcl::record::Refusal refusal,
                  std::string refusedBy, const std::function<void()>& call);
    std::string name_;
    TWinControl* parent_;
    QPointer<QWidget> widget_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool parentFont_ = true;
    TFont font_;
    TColor color_ = clDefault;
    int tabOrder_ = 0;
    bool announceChanges_ = false;
    bool announcementDue_ = false;
    std::string passFocusTo_;
    struct Binding {
        std::string event;
        std::string form;
        std::string handler;
        std::string design;
    };
    std::vector<Binding> bindings_;
    const Binding* FindBinding(std::string_view event) const;
    bool holdingValue_ = false;
    friend void vcl::detail::ShowHeldValues();
};
