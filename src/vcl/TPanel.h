// A raised, framed container without a caption.
#pragma once

#include "vcl/TWinControl.h"

class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string name);
};
