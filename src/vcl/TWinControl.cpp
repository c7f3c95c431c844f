/*
 * Flattens a container's tree of controls into the order the user tabs through them, picks the one
 * widget of each control that takes the focus, and chains Qt's own focus order to match.
 * CollectTabOrder walks containers recursively. FocusableParts returns a widget itself if it takes
 * Tab, or else those of its descendants that do. TabStopWidget and ApplyTabOrder both build on
 * FocusableParts: the first to pick a single stop, the second to chain every part.
 */
#include "vcl/TWinControl.h"

#include <QAbstractButton>
#include <algorithm>

namespace {

void CollectTabOrder(const TWinControl& container, std::vector<TControl*>& order) {
    std::vector<TControl*> children = container.Controls();
    // A stable sort keeps children of equal TabOrder in the order Controls() holds them. Tab
    // orders 2, 0, 2 give the second, the first, then the third.
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (TControl* child : children) {
        auto* inner = dynamic_cast<TWinControl*>(child);
        // An empty container counts as a leaf and is pushed itself.
        if (inner != nullptr && !inner->Controls().empty()) {
            CollectTabOrder(*inner, order);
        } else {
            order.push_back(child);
        }
    }
}

bool TakesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The parts of a control made of plain widgets that could take the focus.
std::vector<QWidget*> FocusableParts(QWidget* widget) {
    std::vector<QWidget*> parts;
    // A widget that takes Tab is one stop, and its children are not searched.
    if (TakesTab(widget)) {
        parts.push_back(widget);
        return parts;
    }
    for (QWidget* part : widget->findChildren<QWidget*>()) {
        if (TakesTab(part)) {
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace

std::vector<TControl*> TWinControl::TabOrderedControls() const {
    std::vector<TControl*> order;
    CollectTabOrder(*this, order);
    return order;
}

QWidget* TWinControl::TabStopWidget(const TControl& control) {
    QWidget* widget = control.Handle();
    // isVisibleTo(window) is false when any ancestor up to the window is hidden.
    if (widget == nullptr || !widget->isEnabled() || !widget->isVisibleTo(widget->window())) {
        return nullptr;
    }
    if (auto* container = dynamic_cast<const TWinControl*>(&control);
        container != nullptr && !container->Controls().empty()) {
        return nullptr;
    }
    QWidget* first = nullptr;
    for (QWidget* part : FocusableParts(widget)) {
        if (!part->isEnabled() || (part != widget && !part->isVisibleTo(widget))) {
            continue;
        }
        // A checked button wins at once. Otherwise the first enabled, visible part is the stop.
        if (auto* button = qobject_cast<QAbstractButton*>(part);
            button != nullptr && button->isCheckable() && button->isChecked()) {
            return part;
        }
        if (first == nullptr) {
            first = part;
        }
    }
    return first;
}

void TWinControl::ApplyTabOrder() {
    std::vector<QWidget*> chain;
    for (TControl* control : TabOrderedControls()) {
        if (control->Handle() != nullptr) {
            // Every part is chained, with no check of whether it is enabled or visible.
            for (QWidget* part : FocusableParts(control->Handle())) {
                chain.push_back(part);
            }
        }
    }
    // setTabOrder(a, b) puts b after a. With fewer than two parts, nothing is chained.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}
