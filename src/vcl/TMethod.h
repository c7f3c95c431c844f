// The handler types a form publishes: a plain notification, and the up-down
// control's click, which also names the arrow. A handler fits an event only
// if its type is the event's.
#pragma once

#include "vcl/TUpDown.h"

#include <functional>
#include <string>
#include <variant>

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TMethod = std::variant<TNotifyEvent, TUDClickEvent>;

// A handler the form publishes under its designer's name ("BitBtn3Click").
struct TPublishedMethod {
    std::string name;
    TMethod method;
};
