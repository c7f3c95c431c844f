#include "vcl/TGroupBox.h"

#include "vcl/detail/AnsiText.h"

#include "vcl/detail/FramedBox.h"

TGroupBox::TGroupBox(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new vcl::FramedBox()) {}

std::string TGroupBox::Caption() const {
    return QStringToAnsi(static_cast<vcl::FramedBox*>(Handle())->Caption());
}

void TGroupBox::SetCaption(const std::string& caption) {
    static_cast<vcl::FramedBox*>(Handle())->SetCaption(AnsiToQString(caption));
}

void TGroupBox::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else {
        TWinControl::SetProperty(name, value);
    }
}
