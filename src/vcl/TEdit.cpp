#include "vcl/TEdit.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/FontsAndColours.h"
#include "vcl/detail/PropertyValues.h"

#include <QLineEdit>
#include <limits>

using vcl::AnsiToQString;
using vcl::QStringToAnsi;

TEdit::TEdit(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QLineEdit()) {
    // The program may write any text; Qt's default would cut it at 32767.
    edit()->setMaxLength(std::numeric_limits<int>::max());
    ApplyLook();
}

QLineEdit* TEdit::edit() const {
    return HandleAs<QLineEdit>();
}

// Read from the widget: an enabled field takes typing.
std::string TEdit::Text() const {
    if (waiting_) {
        return assigned_;
    }
    return QStringToAnsi(edit()->text());
}

vcl::record::Value TEdit::RecordedText() const {
    // The field's modified flag is set by typing alone; an assignment clears it.
    if (waiting_ || !edit()->isModified()) {
        return vcl::record::Value::Text(assigned_);
    }
    return vcl::record::Value::Text(Text());
}

void TEdit::SetText(const std::string& text, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Text", where,
                                           [this] { return RecordedText(); });
    assigned_ = text;
    if (vcl::record::Recording()) {
        waiting_ = true;
        HoldValueBack();
    } else {
        Show(text);
    }
    // Even the same text again: the program has told something, such as the
    // length of a new result that happens to be as long as the last.
    TextAssigned();
}

void TEdit::ShowHeldValue() {
    if (waiting_) {
        waiting_ = false;
        Show(assigned_);
    }
}

void TEdit::Show(const std::string& text) {
    edit()->setText(AnsiToQString(text));
    edit()->setCursorPosition(0);
}

void TEdit::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Text") {
        SetText(std::string(value));
    } else if (name == "ReadOnly") {
        edit()->setReadOnly(vcl::ParseBool(name, value));
    } else {
        TControl::SetProperty(name, value);
    }
}

void TEdit::ApplyLook() {
    TControl::ApplyLook();
    if (Handle() == nullptr) {
        return;
    }
    // A disabled field is a display here: its text stays as readable as when
    // enabled, on the face colour of a read-only field rather than the white
    // of one that takes typing.
    QPalette palette = edit()->palette();
    const QColor text = vcl::ToQColor(Font().Color);
    const QColor shown = text.isValid() ? text : palette.color(QPalette::Active, QPalette::Text);
    palette.setColor(QPalette::Disabled, QPalette::Text, shown);
    palette.setColor(QPalette::Disabled, QPalette::Base, vcl::ToQColor(clBtnFace));
    edit()->setPalette(palette);
}
