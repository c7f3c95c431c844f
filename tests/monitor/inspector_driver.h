// Changes a property or binding through the inspector's own editor, as a
// learner would: component and property chosen, the value typed or picked,
// Übernehmen pressed.
#pragma once

#include "monitor/EventMonitor.h"

#include <QString>
#include <QStringList>

namespace montest {

// False when the inspector offers no editor for it.
bool Choose(monitor::EventMonitor& monitor, const QString& component, const QString& name);
// With the editor chosen: types or picks the value and presses Übernehmen.
void EnterValue(monitor::EventMonitor& monitor, const QString& value);
// Both; false, changing nothing, when it cannot be edited or the value is not offered.
bool EditInInspector(monitor::EventMonitor& monitor, const QString& component, const QString& name,
                     const QString& value);
// What the choice editor offers for it.
QStringList Offered(monitor::EventMonitor& monitor, const QString& component, const QString& name);

} // namespace montest
