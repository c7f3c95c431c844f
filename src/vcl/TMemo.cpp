#include "vcl/TMemo.h"

#include "vcl/detail/EventTrace.h"
#include "vcl/detail/FontsAndColours.h"
#include "vcl/detail/PropertyValues.h"
#include "vcl/memo/MemoEditor.h"

TMemo::TMemo(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new vcl::MemoEditor()) {
    vcl::MemoEditor* edit = editor();
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setTabChangesFocus(true);
    ApplyLook();
}

TMemo::~TMemo() = default;

vcl::MemoEditor* TMemo::editor() const {
    return static_cast<vcl::MemoEditor*>(Handle());
}

std::string TMemo::Text() const {
    return editor()->Text();
}

void TMemo::SetText(const std::string& text) {
    const auto traced = vcl::trace::LongTextTrace(Name(), "Text", [this] { return Text(); });
    editor()->SetText(text);
    TextAssigned();
}

void TMemo::SetText(std::string&& text) {
    const auto traced = vcl::trace::LongTextTrace(Name(), "Text", [this] { return Text(); });
    editor()->SetText(std::move(text));
    TextAssigned();
}

void TMemo::SetProperty(std::string_view name, std::string_view value) {
    QPlainTextEdit* edit = editor();
    if (name == "Text" || name == "Lines") {
        SetText(std::string(value));
    } else if (name == "ReadOnly") {
        edit->setReadOnly(vcl::ParseBool(name, value));
    } else if (name == "WordWrap") {
        const bool wrap = vcl::ParseBool(name, value);
        edit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    } else if (name == "ScrollBars") {
        vcl::SetScrollBars(edit, name, value);
    } else {
        TControl::SetProperty(name, value);
    }
}

void TMemo::ApplyLook() {
    TControl::ApplyLook();
    QWidget* edit = editor();
    if (edit == nullptr) {
        return;
    }
    const QColor back = vcl::ToQColor(Color());
    if (back.isValid()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, back);
        edit->setPalette(palette);
    }
}
