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

    // Chains keyboard focus through the children by their tab order, then
    // into each child container.
    void ApplyTabOrder();

protected:
    using TControl::TControl;

private:
    friend class TControl;
    std::vector<TControl*> children_;
};
