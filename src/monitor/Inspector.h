// The inspector: a form's components by name and kind; for the selected one
// its properties with their current values and its events with the handler
// each is bound to, and, where the record knows it, which handler last set a
// property in a handler ("Enabled = false, gesetzt von BitBtn2Click"). Below
// them an editor changes the selected property or binding where a learner
// would try something (monitor/InspectorEdits.h); a binding that differs
// from the design is marked, and "Bindungen zurücksetzen" restores them all.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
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

    // Selects a property or event of the selected component by its name
    // ("Enabled", "OnClick"); false if it shows none of that name.
    bool SelectDetail(const QString& name);
    // The name of the property or event the editor changes; empty: none.
    QString Editing() const { return editing_; }

    QTreeWidget* Components() const { return components_; }
    QTreeWidget* Details() const { return details_; }
    // The editor: one of the three shows, as the property needs.
    QLineEdit* TextEditor() const { return text_; }
    QComboBox* ChoiceEditor() const { return choice_; }
    QSpinBox* PositionEditor() const { return position_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* ResetButton() const { return reset_; }

private:
    TControl* Selected() const;
    void LoadEditor();
    void Apply();
    void ResetBindings();
    TForm* form_;
    QTreeWidget* components_;
    QTreeWidget* details_;
    QLabel* valueLabel_;
    QLineEdit* text_;
    QComboBox* choice_;
    QSpinBox* position_;
    QPushButton* apply_;
    QPushButton* reset_;
    QString editing_;
};

// The kind of a component as its class names it (ClassName(): "TBitBtn",
// "TPaintBox"); a form is named after itself ("TForm1").
QString KindOf(const TControl& control);

} // namespace monitor
