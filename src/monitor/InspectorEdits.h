// What a learner may change in the inspector while the program runs, and the
// change itself. A change goes through the component's own setter inside a
// run of the event record whose source is the monitor, so that the window,
// the record and a screen reader see it as they see a handler's change; a
// binding goes through vcl/Rebinding.h. Each change is an entry of its own
// ("In der Ereignisanzeige geändert: BitBtn2.Enabled false → true").
#pragma once

#include <QString>
#include <QStringList>

class TControl;
class TForm;

namespace monitor {

// The record's name for the monitor as the source of a change.
inline constexpr char kEditSource[] = "Ereignisanzeige";

enum class EditKind {
    None,     // shown only
    Flag,     // Enabled, Visible: false or true
    Text,     // Caption, an edit's Text
    Position, // the up-down's Position, within Min..Max
    Item,     // the radio group's ItemIndex, one of its items
    Handler,  // an event: one of the form's handlers that fit, or none
};

EditKind EditKindOf(const TControl& control, const QString& name);

// The choices for a Flag ("false", "true"), an Item (the items' texts) or a
// Handler ("—" first, then the fitting handlers' names).
QStringList ChoicesFor(const TControl& control, const QString& name);
// The current value as the editor starts with it: a Flag's or Handler's
// choice, a Text's text, a Position's number, an Item's index as text.
QString EditValueOf(const TControl& control, const QString& name);
// The handler the layout bound to the event ("" for none).
QString DesignHandlerOf(const TControl& control, const QString& event);

// Makes the change; false, changing nothing, for a name that cannot be
// changed, a value out of range, a handler that does not fit, or a value
// equal to the current one.
bool ApplyEdit(TControl& control, const QString& name, const QString& value);

// Every binding of the form as the layout made it, as one entry (none when
// all are as designed). Returns whether anything changed.
bool RestoreBindings(TForm& form);

// "—" for no handler.
QString HandlerShown(const QString& handler);

} // namespace monitor
