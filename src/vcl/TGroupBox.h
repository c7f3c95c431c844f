// A framed container with a caption in its top edge.
#pragma once

#include "vcl/TWinControl.h"

namespace vcl {
class FramedBox;
}

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption,
                    vcl::source_location where = vcl::source_location::current());
    void SetProperty(std::string_view name, std::string_view value) override;

private:
    // The FramedBox made in the constructor, read back from the control's handle.
    vcl::FramedBox* box() const;
    // The caption as the program gave it, which Caption() returns without reading it back from the
    // frame.
    std::string caption_;
};
