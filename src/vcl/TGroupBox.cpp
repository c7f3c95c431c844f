/*
 * Implements the group box as a window control whose widget is a FramedBox. SetCaption stores the
 * caption, traces the change under "Caption" and hands the converted text to the frame. The
 * layout's "Caption" property goes through SetCaption; every other property name goes to
 * TWinControl.
 */
#include "vcl/TGroupBox.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"

#include "vcl/detail/FramedBox.h"

using vcl::AnsiToQString;

TGroupBox::TGroupBox(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new vcl::FramedBox()) {}

vcl::FramedBox* TGroupBox::box() const {
    return HandleAs<vcl::FramedBox>();
}

void TGroupBox::SetCaption(const std::string& caption, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Caption", where,
                                           [this] { return vcl::record::Value::Text(caption_); });
    caption_ = caption;
    box()->SetCaption(AnsiToQString(caption_));
}

void TGroupBox::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else {
        TWinControl::SetProperty(name, value);
    }
}
