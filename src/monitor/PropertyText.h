// A component's property read by the name the monitor gives it, for the
// inspector's edits and the prediction's before-and-after: one reader, so
// that both see the same value of the same property.
#pragma once

#include <QString>
#include <string>

class TControl;

namespace monitor {

// The component's name as the monitor shows it ("BitBtn3"); a form without
// a name as the designer names it, its class without the leading T.
QString NameOf(const TControl& control);

// A flag as the monitor shows it: "true" or "false".
QString FlagText(bool on);

// The property's value as text: "Enabled" and "Visible" as "true" or
// "false"; "Caption" of a button, static text, group box or radio group and
// "Text" of a memo or field in Windows-1252 as the component holds them;
// "Position" and "ItemIndex" in digits; "Cells" the grid's cells in order,
// each ended by a NUL (a handler fills them together); "Panels[i].Text" the
// status panel's text. Empty for a property the kind does not have.
std::string PropertyText(const TControl& control, const QString& property);

} // namespace monitor
