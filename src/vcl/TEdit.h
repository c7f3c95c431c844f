// A one-line text field. The window uses it as a display that only the
// program writes: disabled, yet with its text as readable as when enabled,
// on the face colour that marks a field the user cannot type into.
#pragma once

#include "vcl/TControl.h"

class QLineEdit;

class TEdit : public TControl {
public:
    TEdit(TWinControl* parent, std::string name);
    std::string Text() const;
    void SetText(const std::string& text,
                 std::source_location where = std::source_location::current());
    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ApplyLook() override;

private:
    QLineEdit* edit() const;
};
