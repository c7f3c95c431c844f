// A hook that holds an event before it reaches its handler: a tool window
// installs one to ask the user something first, and may drop the event.
// Every event a control fires passes through it (TControl::Fire), whether a
// handler will run or not; an event fired while a handler runs (from inside
// a message box) is not held. The component layer only asks: what the hook
// shows and keeps is its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TControl;

namespace vcl {

struct HeldEvent {
    TControl* control = nullptr;
    std::string_view event; // the binding: "OnClick", "OnPaint"
    std::string_view words; // as a learner reads it: "Klick auf BitBtn3 „Bereinigen“" (UTF-8)
    std::string form;       // the form's class: "TForm1"
    std::string handler;    // the bound handler: "BitBtn3Click"; empty: none
    std::string reason;     // why no handler will run; empty when one will
};

class EventHold {
public:
    virtual ~EventHold() = default;
    // Called before the event goes on. Nothing: it goes on. A reason: it is
    // dropped, and recorded as an event that reached no handler for it (the
    // reason ends in "kein Handler aufgerufen").
    virtual std::optional<std::string> Before(const HeldEvent& event) = 0;
    // Called when an event that went on is done: its handler has returned,
    // or its refusal has been recorded.
    virtual void After(const HeldEvent& event) = 0;
};

// At most one hook at a time; null removes it.
void HoldEvents(EventHold* hold);
EventHold* EventHoldInstalled();

} // namespace vcl
