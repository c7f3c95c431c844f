// A label whose caption comes from the layout.
#pragma once

#include "vcl/TControl.h"

class TStaticText : public TControl {
public:
    TStaticText(TWinControl* parent, std::string name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ApplyLook() override;
};
