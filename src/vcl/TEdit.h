// A one-line text field. The window uses it as a display that only the
// program writes: disabled, yet with its text as readable as when enabled,
// on the face colour that marks a field the user cannot type into.
#pragma once

#include "vcl/EventRecord.h"
#include "vcl/TControl.h"

class QLineEdit;

class TEdit : public TControl {
public:
    TEdit(TWinControl* parent, std::string name);
    std::string Text() const;
    // Assigned while a handler runs, the text reaches the field when the
    // handler returns: a handler may assign many times (after each pass of
    // a loop) and pays for one display.
    void SetText(const std::string& text,
                 vcl::source_location where = vcl::source_location::current());
    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ApplyLook() override;
    void ShowHeldValue() override;

private:
    QLineEdit* edit() const;
    void Show(const std::string& text);
    // The text for the event record: the last assignment while the user has
    // not typed since, so that recording does not read the field each time.
    vcl::record::Value RecordedText() const;
    std::string assigned_;
    bool waiting_ = false; // assigned_ is not yet in the field
};
