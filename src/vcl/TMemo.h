// A multi-line, editable text with a vertical scroll bar and long lines
// wrapped at its width. Text() reads what the user sees (lines joined by CR
// LF); SetText() replaces it. Assignments are cheap: the text is handed to
// the widget once, when the event loop next gets to it, however often it was
// assigned before. The editor widget (vcl/memo) behaves as a plain text editor
// in every respect and shows long generated texts cheaply.
#pragma once

#include "vcl/TControl.h"

namespace vcl {
class MemoEditor;
}

class TMemo : public TControl {
public:
    TMemo(TWinControl* parent, std::string name);
    ~TMemo() override;
    std::string Text() const;
    // A copy goes into storage the memo keeps between assignments; a
    // temporary is taken over without a copy.
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    void Clear() { SetText(std::string()); }
    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ApplyLook() override;

private:
    vcl::MemoEditor* editor() const;
};
