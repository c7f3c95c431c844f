#include "vcl/TStaticText.h"

#include "vcl/detail/AnsiText.h"

#include <QLabel>

TStaticText::TStaticText(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QLabel()) {
    auto* label = static_cast<QLabel*>(Handle());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyLook();
}

std::string TStaticText::Caption() const {
    return QStringToAnsi(static_cast<QLabel*>(Handle())->text());
}

void TStaticText::SetCaption(const std::string& caption) {
    static_cast<QLabel*>(Handle())->setText(AnsiToQString(caption));
}

void TStaticText::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else {
        TControl::SetProperty(name, value);
    }
}

void TStaticText::ApplyLook() {
    TControl::ApplyLook();
}
