/*
 * Shows a list of the form and each of its components, and for the selected one a tree of its
 * properties and event bindings. Properties are noted with the handler that last set them, as the
 * event record reports it. Choosing a line in the tree loads one of three editors (line edit,
 * combo box or spin box), picked by EditKindOf. Apply reads that editor, writes through ApplyEdit
 * and rebuilds the tree with Refresh. Selected maps a list row back to a control by position, so
 * the list built in the constructor must keep the form first and then Components() in order.
 */
#include "monitor/Inspector.h"

#include "monitor/InspectorEdits.h"
#include "monitor/PropertyText.h"
#include "monitor/RecordWords.h"
#include "vcl/EventRecord.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/Quoted.h"
#include "vcl/vcl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace monitor {
namespace {

// Item data of a property's or event's line: its name ("Enabled", "OnClick").
constexpr int kNameRole = Qt::UserRole + 1;

// As the log's rows show a text: the same quotes, escapes and cut.
QString Quote(std::string_view ansi) {
    return QString::fromStdString(vcl::Quoted(ansi));
}

// A memo's text as the log's rows show it: with its length.
QString LongText(const std::string& ansi) {
    // Wraps the text in the record's long-text value so that ValueText formats it, length
    // included, the same way the log's rows do.
    return ValueText(vcl::record::Value::LongText(ansi));
}

// The switch has no default: bkCustom, and any value not listed, falls through to the closing
// "bkCustom".
QString KindName(TBitBtnKind kind) {
    switch (kind) {
    case bkOK:
        return QStringLiteral("bkOK");
    case bkHelp:
        return QStringLiteral("bkHelp");
    case bkClose:
        return QStringLiteral("bkClose");
    case bkRetry:
        return QStringLiteral("bkRetry");
    case bkCustom:
        break;
    }
    return QStringLiteral("bkCustom");
}

// A property as the inspector lists it: its name as the record names it
// (after the component's name) and its value.
struct Property {
    QString name;
    QString value;
};

// The first dynamic_cast that matches wins, so a type that derives from another listed type must
// be tested before it; a control that matches no branch still gets the common lines below.
std::vector<Property> PropertiesOf(const TControl& control) {
    std::vector<Property> list;
    const auto add = [&](QString name, QString value) {
        list.push_back({std::move(name), std::move(value)});
    };
    // A form lists only its caption and client size; the layout lines at the end are skipped for
    // it.
    if (const auto* form = dynamic_cast<const TForm*>(&control)) {
        add(QStringLiteral("Caption"), Quote(form->Caption()));
        add(QStringLiteral("ClientWidth"), QString::number(form->ClientWidth()));
        add(QStringLiteral("ClientHeight"), QString::number(form->ClientHeight()));
    } else if (const auto* button = dynamic_cast<const TBitBtn*>(&control)) {
        add(QStringLiteral("Caption"), Quote(button->Caption()));
        add(QStringLiteral("Kind"), KindName(button->Kind()));
    } else if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
        add(QStringLiteral("Text"), LongText(memo->Text()));
    } else if (const auto* edit = dynamic_cast<const TEdit*>(&control)) {
        add(QStringLiteral("Text"), Quote(edit->Text()));
    } else if (const auto* label = dynamic_cast<const TStaticText*>(&control)) {
        add(QStringLiteral("Caption"), Quote(label->Caption()));
    } else if (const auto* group = dynamic_cast<const TGroupBox*>(&control)) {
        add(QStringLiteral("Caption"), Quote(group->Caption()));
    } else if (const auto* radio = dynamic_cast<const TRadioGroup*>(&control)) {
        add(QStringLiteral("Caption"), Quote(radio->Caption()));
        // Each item is quoted on its own and then joined, so items A and B become the quoted A, a
        // comma and space, then the quoted B.
        QStringList items;
        for (const std::string& item : radio->Items()) {
            items << Quote(item);
        }
        add(QStringLiteral("Items"), items.join(QStringLiteral(", ")));
        add(QStringLiteral("ItemIndex"), QString::number(radio->ItemIndex()));
    } else if (const auto* updown = dynamic_cast<const TUpDown*>(&control)) {
        add(QStringLiteral("Position"), QString::number(updown->Position()));
        add(QStringLiteral("Min"), QString::number(updown->Min()));
        add(QStringLiteral("Max"), QString::number(updown->Max()));
    } else if (const auto* grid = dynamic_cast<const TStringGrid*>(&control)) {
        add(QStringLiteral("ColCount"), QString::number(grid->ColCount()));
        add(QStringLiteral("RowCount"), QString::number(grid->RowCount()));
        // Row is the outer loop, so a grid with 3 columns and 2 rows yields Cells[0, 0], Cells[1,
        // 0], Cells[2, 0], Cells[0, 1] and so on, six lines in all.
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int col = 0; col < grid->ColCount(); ++col) {
                add(QStringLiteral("Cells[%1, %2]").arg(col).arg(row),
                    Quote(grid->Cells(col, row)));
            }
        }
    } else if (const auto* bar = dynamic_cast<const TStatusBar*>(&control)) {
        for (int i = 0; i < bar->PanelCount(); ++i) {
            add(QStringLiteral("Panels[%1].Text").arg(i), Quote(bar->Panels(i).Text()));
        }
    }
    // These lines come after the type's own lines for every control except the form.
    if (dynamic_cast<const TForm*>(&control) == nullptr) {
        add(QStringLiteral("Enabled"), FlagText(control.Enabled()));
        add(QStringLiteral("Visible"), FlagText(control.Visible()));
        add(QStringLiteral("Left"), QString::number(control.Left()));
        add(QStringLiteral("Top"), QString::number(control.Top()));
        add(QStringLiteral("Width"), QString::number(control.Width()));
        add(QStringLiteral("Height"), QString::number(control.Height()));
        add(QStringLiteral("TabOrder"), QString::number(control.TabOrder()));
    }
    return list;
}

} // namespace

QString KindOf(const TControl& control) {
    return QString::fromStdString(control.ClassName());
}

Inspector::Inspector(TForm* form, QWidget* parent)
    : QWidget(parent), form_(form), components_(new QTreeWidget), details_(new QTreeWidget) {
    components_->setObjectName(QStringLiteral("components"));
    components_->setAccessibleName(QStringLiteral("Komponenten"));
    components_->setColumnCount(2);
    components_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Art")});
    components_->setRootIsDecorated(false);
    // One line per row: the view need not lay out every row's text to
    // know its height, which made each repaint slow.
    components_->setUniformRowHeights(true);
    components_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details_->setObjectName(QStringLiteral("details"));
    details_->setAccessibleName(QStringLiteral("Eigenschaften und Ereignisse"));
    details_->setColumnCount(1);
    details_->setHeaderHidden(true);
    details_->setUniformRowHeights(true);

    // The accessible text joins name and kind, such as "Edit1: TEdit", so a screen reader reads
    // both columns as one.
    const auto addComponent = [this](const TControl& control) {
        auto* item = new QTreeWidgetItem({NameOf(control), KindOf(control)});
        item->setData(0, Qt::AccessibleTextRole,
                      NameOf(control) + QStringLiteral(": ") + KindOf(control));
        components_->addTopLevelItem(item);
    };
    // The form is always row 0 and component i is row i + 1; Selected relies on exactly this
    // order.
    if (form_ != nullptr) {
        addComponent(*form_);
        for (const auto& component : form_->Components()) {
            addComponent(*component);
        }
    }
    // Each change of component rebuilds the detail tree for the new selection.
    connect(components_, &QTreeWidget::currentItemChanged, this, [this] { Refresh(); });

    // Each change of detail line picks and fills the editor that fits it.
    connect(details_, &QTreeWidget::currentItemChanged, this, [this] { LoadEditor(); });

    valueLabel_ = new QLabel(QStringLiteral("&Wert:"));
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("valueText"));
    choice_ = new QComboBox;
    choice_->setObjectName(QStringLiteral("valueChoice"));
    position_ = new QSpinBox;
    position_->setObjectName(QStringLiteral("valuePosition"));
    apply_ = new QPushButton(QStringLiteral("Ü&bernehmen"));
    apply_->setToolTip(
        QStringLiteral("Den Wert über die Komponente setzen, wie es ein Handler tut"));
    reset_ = new QPushButton(QStringLiteral("Bindungen zurück&setzen"));
    reset_->setToolTip(QStringLiteral("Jedes Ereignis wieder an den Handler des Entwurfs binden"));
    // All three editors share one accessible name because LoadEditor shows only the one that fits
    // the current line.
    for (QWidget* editor : {static_cast<QWidget*>(text_), static_cast<QWidget*>(choice_),
                            static_cast<QWidget*>(position_)}) {
        editor->setAccessibleName(QStringLiteral("Wert"));
        // Enter in the editor takes the value, as the button does.
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            // As a widget shortcut, Enter applies only while that editor itself has focus, not
            // anywhere in the window.
            auto* shortcut =
                new QShortcut(QKeySequence(key), editor, nullptr, nullptr, Qt::WidgetShortcut);
            connect(shortcut, &QShortcut::activated, this, [this] { Apply(); });
        }
    }
    connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
    connect(reset_, &QPushButton::clicked, this, [this] { ResetBindings(); });
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(valueLabel_);
    editRow->addWidget(text_, 1);
    editRow->addWidget(choice_, 1);
    editRow->addWidget(position_, 1);
    editRow->addWidget(apply_);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(reset_);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(components_);
    split->addWidget(details_);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("&Komponenten"));
    title->setBuddy(components_);
    layout->addWidget(title);
    layout->addWidget(split);
    layout->addLayout(editRow);
    layout->addLayout(resetRow);
    // Tab moves from the detail tree through the editors to the two buttons, even when some
    // editors are hidden.
    setTabOrder(details_, text_);
    setTabOrder(text_, choice_);
    setTabOrder(choice_, position_);
    setTabOrder(position_, apply_);
    setTabOrder(apply_, reset_);
    // With nothing selected yet, this leaves the disabled text field with its placeholder and the
    // apply button off.
    LoadEditor();
}

// Row 0 gives the form and row n gives Components()[n - 1], so row 3 gives components[2]; a row
// past the end, or -1 for an item that is not top-level, gives null.
TControl* Inspector::Selected() const {
    const QTreeWidgetItem* item = components_->currentItem();
    if (item == nullptr || form_ == nullptr) {
        return nullptr;
    }
    const int index = components_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    if (index == 0) {
        return form_;
    }
    const auto& components = form_->Components();
    return index > 0 && static_cast<std::size_t>(index) <= components.size()
               ? components[static_cast<std::size_t>(index - 1)].get()
               : nullptr;
}

// Matches the name column exactly; on duplicate names the first row is taken. Setting the current
// item fires currentItemChanged, which runs Refresh.
bool Inspector::Select(const QString& name) {
    const QList<QTreeWidgetItem*> found = components_->findItems(name, Qt::MatchExactly, 0);
    if (found.isEmpty()) {
        return false;
    }
    components_->setCurrentItem(found.first());
    return true;
}

void Inspector::Refresh() {
    const TControl* control = Selected();
    // Keep the reader's place across a refresh.
    const int row = details_->currentIndex().row();
    const QModelIndex parentIndex = details_->currentIndex().parent();
    const int section = parentIndex.isValid() ? parentIndex.row() : -1;
    details_->clear();
    if (control == nullptr) {
        return;
    }
    auto* properties = new QTreeWidgetItem({QStringLiteral("Eigenschaften")});
    for (const Property& property : PropertiesOf(*control)) {
        QString line = property.name + QStringLiteral(" = ") + property.value;
        // An empty handler in the result means the value was set from the monitor itself rather
        // than by a handler.
        const auto setter = vcl::record::LastSetBy(control, property.name.toStdString());
        if (setter.has_value()) {
            line += QStringLiteral(", gesetzt von ") +
                    (setter->handler.empty() ? QStringLiteral("der Ereignisanzeige")
                                             : QString::fromStdString(setter->handler));
        }
        auto* item = new QTreeWidgetItem({line});
        item->setData(0, kNameRole, property.name);
        properties->addChild(item);
    }
    auto* events = new QTreeWidgetItem({QStringLiteral("Ereignisse")});
    for (const TControl::EventBinding& binding : control->Events()) {
        const QString event = QString::fromStdString(binding.event);
        QString line =
            event + QStringLiteral(" = ") + HandlerShown(QString::fromStdString(binding.handler));
        // A binding that differs from its design binding also shows the design handler, so the
        // change is visible in the line.
        if (binding.handler != binding.design) {
            line += QStringLiteral(" (ge\u00E4ndert, im Entwurf: ") +
                    HandlerShown(QString::fromStdString(binding.design)) + QLatin1Char(')');
        }
        auto* item = new QTreeWidgetItem({line});
        item->setData(0, kNameRole, event);
        events->addChild(item);
    }
    // The "keine" line carries no name role, so LoadEditor reads an empty name for it.
    if (events->childCount() == 0) {
        events->addChild(new QTreeWidgetItem({QStringLiteral("keine")}));
    }
    details_->addTopLevelItem(properties);
    details_->addTopLevelItem(events);
    details_->expandAll();
    // The saved row is restored only if it still exists; with row 2 of section 1 saved, the third
    // event line is selected again, and if that section now has fewer lines nothing is selected.
    if (section >= 0 && section < details_->topLevelItemCount()) {
        QTreeWidgetItem* top = details_->topLevelItem(section);
        if (row >= 0 && row < top->childCount()) {
            details_->setCurrentItem(top->child(row));
        }
    }
}

// Searches properties before events and takes the first line whose name role matches.
bool Inspector::SelectDetail(const QString& name) {
    for (int i = 0; i < details_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = details_->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j) {
            if (top->child(j)->data(0, kNameRole).toString() == name) {
                details_->setCurrentItem(top->child(j));
                return true;
            }
        }
    }
    return false;
}

void Inspector::LoadEditor() {
    const TControl* control = Selected();
    const QTreeWidgetItem* item = details_->currentItem();
    const QString name = item != nullptr ? item->data(0, kNameRole).toString() : QString();
    const EditKind kind = control != nullptr ? EditKindOf(*control, name) : EditKind::None;
    // An empty editing_ marks the line as not editable; Apply checks it and then does nothing.
    editing_ = kind == EditKind::None ? QString() : name;
    // The text field stays visible even for a line that cannot be edited, disabled and showing the
    // placeholder, so the row never stands empty.
    text_->setVisible(kind == EditKind::Text || kind == EditKind::None);
    choice_->setVisible(kind == EditKind::Flag || kind == EditKind::Item ||
                        kind == EditKind::Handler);
    position_->setVisible(kind == EditKind::Position);
    text_->setEnabled(kind != EditKind::None);
    apply_->setEnabled(kind != EditKind::None);
    // Reset does not depend on the selected line, only on there being a form.
    reset_->setEnabled(form_ != nullptr);
    if (kind == EditKind::None) {
        text_->clear();
        text_->setPlaceholderText(QStringLiteral("nicht \u00E4nderbar"));
        valueLabel_->setBuddy(text_);
        return;
    }
    const QString value = EditValueOf(*control, name);
    switch (kind) {
    case EditKind::Text:
        text_->setText(value);
        valueLabel_->setBuddy(text_);
        break;
    case EditKind::Position: {
        // A Position kind is taken to come only with a TUpDown; the reference cast would throw
        // std::bad_cast for any other control.
        const auto& updown = dynamic_cast<const TUpDown&>(*control);
        // The range is set before the value because QSpinBox clamps setValue to its current range.
        position_->setRange(updown.Min(), updown.Max());
        position_->setValue(updown.Position());
        valueLabel_->setBuddy(position_);
        break;
    }
    case EditKind::Item:
        choice_->clear();
        choice_->addItems(ChoicesFor(*control, name));
        // For an Item edit the value is an index in text form: "2" selects the third choice.
        choice_->setCurrentIndex(value.toInt());
        valueLabel_->setBuddy(choice_);
        break;
    // Covers Flag and Handler, whose values are matched by their text among the choices.
    default:
        choice_->clear();
        choice_->addItems(ChoicesFor(*control, name));
        choice_->setCurrentText(value);
        valueLabel_->setBuddy(choice_);
        break;
    }
}

// The kind is asked again for editing_, so the value is read from the same editor LoadEditor
// showed for that name.
void Inspector::Apply() {
    TControl* control = Selected();
    if (control == nullptr || editing_.isEmpty()) {
        return;
    }
    QString value;
    switch (EditKindOf(*control, editing_)) {
    case EditKind::Text:
        value = text_->text();
        break;
    case EditKind::Position:
        value = QString::number(position_->value());
        break;
    case EditKind::Item:
        // An item choice is sent as its index, matching what LoadEditor read with value.toInt().
        value = QString::number(choice_->currentIndex());
        break;
    default:
        value = choice_->currentText();
        break;
    }
    ApplyEdit(*control, editing_, value);
    // Rebuilding shows the new value and, where the record notes it, who set it; the saved place
    // keeps the edited line selected.
    Refresh();
}

void Inspector::ResetBindings() {
    if (form_ != nullptr) {
        // Rebinds every event to its design handler, then rebuilds so the "changed" notes vanish.
        RestoreBindings(*form_);
        Refresh();
    }
}

// Collects only the child lines, properties first and then events, including the "keine" line; the
// two section headers are left out.
QStringList Inspector::Lines() const {
    QStringList lines;
    for (int i = 0; i < details_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = details_->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j) {
            lines << top->child(j)->text(0);
        }
    }
    return lines;
}

} // namespace monitor
