// A control that holds other controls: the form, panels and group boxes.
// Children are placed relative to the container's own top-left corner.
#pragma once

#include "vcl/TControl.h"

#include <vector>

class TWinControl : public TControl {
public:
    const std::vector<TControl*>& Controls() const { return children_; }
    // The widget children are created in.
    virtual QWidget* ClientWidget() const { return Handle(); }

    // Every control inside that is not itself a container, in the order the
    // user tabs through them: each container's children by their tab order,
    // a child container's own children in its place.
    std::vector<TControl*> TabOrderedControls() const;

    // The widget that takes the focus when the user tabs to control, or null
    // while it is no tab stop (a container, a label, disabled or hidden). A
    // set of buttons made of plain widgets, as the radio group is, is one
    // stop: its checked button.
    static QWidget* TabStopWidget(const TControl& control);

    // Chains Qt's own focus order the same way, for the places where the
    // toolkit picks a widget to focus by itself.
    void ApplyTabOrder();

protected:
    using TControl::TControl;

private:
    friend class TControl;
    std::vector<TControl*> children_;
};
