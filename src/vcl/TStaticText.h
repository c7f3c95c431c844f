// A label whose caption comes from the layout.
#pragma once

#include "vcl/TControl.h"

class QLabel;

class TStaticText : public TControl {
public:
    TStaticText(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption,
                    vcl::source_location where = vcl::source_location::current());
    void SetProperty(std::string_view name, std::string_view value) override;

private:
    // The QLabel made in the constructor, read back from the control's handle.
    QLabel* label() const;
    // The caption as the program gave it, which Caption() returns without converting it back from
    // the label.
    std::string caption_;
};
