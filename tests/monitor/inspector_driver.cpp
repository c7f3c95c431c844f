/*
 * Drives the event monitor's inspector the way a learner would. Choose selects a component and one
 * of its properties or events, then checks that the inspector is now editing exactly that name.
 * EnterValue fills whichever editor is visible and presses the apply button. It expects a
 * successful Choose to have run just before. EditInInspector and Offered both begin with Choose,
 * and all of them reach the inspector through the monitor they are given.
 */
#include "inspector_driver.h"

#include "monitor/Inspector.h"
#include "window/window_driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace montest {

bool Choose(monitor::EventMonitor& monitor, const QString& component, const QString& name) {
    monitor::Inspector* inspector = monitor.Inspector();
    // Short-circuits, so SelectDetail is tried only when the component exists. The Editing check
    // turns away a detail that can be selected but has no editor, such as Form1's Caption in the
    // edit test.
    return inspector->Select(component) && inspector->SelectDetail(name) &&
           inspector->Editing() == name;
}

void EnterValue(monitor::EventMonitor& monitor, const QString& value) {
    monitor::Inspector* inspector = monitor.Inspector();
    // isVisibleTo asks whether the editor is shown relative to the monitor, so the choice of
    // editor does not depend on whether the monitor window is on screen. The text editor is tried
    // first, then the spin box, and the combo box is the fallback.
    if (inspector->TextEditor()->isVisibleTo(&monitor)) {
        QLineEdit* edit = inspector->TextEditor();
        edit->setFocus();
        // Selecting everything first makes the insert replace the old text instead of adding to
        // it.
        edit->selectAll();
        // As typed or pasted: keyClicks knows no emoji.
        edit->insert(value);
    } else if (inspector->PositionEditor()->isVisibleTo(&monitor)) {
        QSpinBox* spin = inspector->PositionEditor();
        spin->setFocus();
        spin->selectAll();
        // Typed as keystrokes, so the spin box's own range applies; the edit test expects 200 to
        // leave UpDown1 at 66.
        QTest::keyClicks(spin, value);
    } else {
        QComboBox* choice = inspector->ChoiceEditor();
        const int index = choice->findText(value);
        // A value the combo box does not list returns before apply is pressed, so nothing is
        // changed or logged.
        if (index < 0) {
            return;
        }
        choice->setCurrentIndex(index);
    }
    QTest::mouseClick(inspector->ApplyButton(), Qt::LeftButton);
    // Settles after apply so the control, the record and the log reflect the change before the
    // caller checks them.
    wintest::Settle();
}

bool EditInInspector(monitor::EventMonitor& monitor, const QString& component, const QString& name,
                     const QString& value) {
    if (!Choose(monitor, component, name)) {
        return false;
    }
    EnterValue(monitor, value);
    return true;
}

QStringList Offered(monitor::EventMonitor& monitor, const QString& component, const QString& name) {
    QStringList offered;
    if (!Choose(monitor, component, name)) {
        return offered;
    }
    const QComboBox* choice = monitor.Inspector()->ChoiceEditor();
    // Every item is collected in the editor's order, the first one included, so callers can
    // compare whole lists.
    for (int i = 0; i < choice->count(); ++i) {
        offered << choice->itemText(i);
    }
    return offered;
}

} // namespace montest
