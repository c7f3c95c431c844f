// The inspector: a form's components by name and kind; for the selected one
// its properties with their current values and its events with the handler
// each is bound to, and, where the record knows it, which handler last set a
// property in a handler ("Enabled = false, gesetzt von BitBtn2Click").
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

class QTreeWidget;
class TControl;
class TForm;

namespace monitor {

class Inspector : public QWidget {
public:
    explicit Inspector(TForm* form, QWidget* parent = nullptr);

    // Reads the selected component's values again.
    void Refresh();
    // Selects a component by name; false if the form has none of that name.
    bool Select(const QString& name);

    // The lines shown for the selected component, as a screen reader reads
    // them: "Enabled = false, gesetzt von BitBtn2Click", "OnClick = —".
    QStringList Lines() const;

    QTreeWidget* Components() const { return components_; }
    QTreeWidget* Details() const { return details_; }

private:
    TControl* Selected() const;
    TForm* form_;
    QTreeWidget* components_;
    QTreeWidget* details_;
};

// The kind of a component as its class names it (ClassName(): "TBitBtn",
// "TPaintBox"); a form is named after itself ("TForm1").
QString KindOf(const TControl& control);

} // namespace monitor
