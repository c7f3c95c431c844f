// A framed container with a caption in its top edge.
#pragma once

#include "vcl/TWinControl.h"

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, std::string name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetProperty(std::string_view name, std::string_view value) override;
};
