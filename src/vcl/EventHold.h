// A hook that holds an event before it reaches its handler: a tool window
// installs one to ask the user something first, and may drop the event.
// Every event a control fires passes through it (TControl::Fire), whether a
// handler will run or not; an event fired while a handler runs (from inside
// a message box) is not held. The component layer only asks: what the hook
// shows and keeps is its own.
#pragma once

#include "vcl/EventRecord.h"

#include <string_view>

class TControl;

namespace vcl {

struct HeldEvent {
    TControl* control = nullptr;
    std::string_view binding; // the event as bound: "OnClick", "OnPaint"
    record::Event described;  // as the record will hold it
    record::Refusal refusal;  // why no handler will run; None when one will
};

class EventHold {
public:
    virtual ~EventHold() = default;
    // Called before the event goes on; true drops it, recorded as an event
    // that reached no handler (Refusal::Dropped).
    virtual bool Before(const HeldEvent& event) = 0;
    // Called when an event that went on is done: its handler has returned,
    // or its refusal has been recorded.
    virtual void After(const HeldEvent& event) = 0;
};

// At most one hook at a time; null removes it.
void HoldEvents(EventHold* hold);
EventHold* EventHoldInstalled();

} // namespace vcl
