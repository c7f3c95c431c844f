/*
 * Implements the static text on a QLabel that shows its caption as plain text, aligned to the top
 * left. SetCaption stores the caption, traces the change under "Caption" and hands the converted
 * text to the label. The layout's "Caption" property goes through SetCaption, and every other
 * property name goes to TControl.
 */
#include "vcl/TStaticText.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"

#include <QLabel>

using vcl::AnsiToQString;

TStaticText::TStaticText(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QLabel()) {
    // Plain text, so markup characters in a caption are shown as they are.
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* TStaticText::label() const {
    return HandleAs<QLabel>();
}

void TStaticText::SetCaption(const std::string& caption, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Caption", where,
                                           [this] { return vcl::record::Value::Text(caption_); });
    caption_ = caption;
    label()->setText(AnsiToQString(caption_));
}

void TStaticText::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else {
        TControl::SetProperty(name, value);
    }
}
