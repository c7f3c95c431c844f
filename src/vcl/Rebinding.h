// Changing which handler an event calls while the program runs, as the
// object inspector offers it: an event takes any handler its form publishes
// whose type fits it (a button's OnClick a TNotifyEvent, the up-down's
// OnClick a TUDClickEvent), or none. Only the events a user sets off (OnClick)
// can be rebound: a paint handler runs inside the window's painting, where
// a handler that shows a box or asks for another paint would nest painting
// in painting, and a form's creation has happened once and for all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TControl;
class TForm;

namespace vcl {

// True for the events of the control that can be rebound.
bool Rebindable(const TControl& control, std::string_view event);

// The handlers of the control's form that fit the event, in the order the
// form publishes them; empty when the event cannot be rebound.
std::vector<std::string> FittingHandlers(const TControl& control, std::string_view event);

// Binds the event to the form's handler of that name, or to none for an
// empty name. False, changing nothing, when the event cannot be rebound or
// the handler does not fit it.
bool Rebind(TControl& control, std::string_view event, std::string_view handler);

// Every rebindable event of the form's components back to the handler the
// layout bound.
void RestoreDesignBindings(TForm& form);

} // namespace vcl
