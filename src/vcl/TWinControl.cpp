#include "vcl/TWinControl.h"

#include <algorithm>

namespace {

// The focus chain in the order the user tabs through it: each container's
// children by their tab order, a container's own children right after it.
void CollectTabChain(const TWinControl& container, std::vector<QWidget*>& chain) {
    std::vector<TControl*> children = container.Controls();
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (TControl* child : children) {
        QWidget* widget = child->Handle();
        if (widget == nullptr) {
            continue;
        }
        chain.push_back(widget);
        auto* inner = dynamic_cast<TWinControl*>(child);
        if (inner == nullptr) {
            continue;
        }
        if (inner->Controls().empty()) {
            // A container made of plain widgets (the radio group's buttons).
            for (QWidget* part : widget->findChildren<QWidget*>()) {
                if ((part->focusPolicy() & Qt::TabFocus) != 0) {
                    chain.push_back(part);
                }
            }
        } else {
            CollectTabChain(*inner, chain);
        }
    }
}

} // namespace

void TWinControl::ApplyTabOrder() {
    std::vector<QWidget*> chain;
    CollectTabChain(*this, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}
