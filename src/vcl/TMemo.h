// A multi-line, editable text with a vertical scroll bar and long lines
// wrapped at its width. Text() reads what the user sees (lines joined by CR
// LF); SetText() replaces it. Assignments are cheap: the text is handed to
// the widget once, when the event loop next gets to it, however often it was
// assigned before.
#pragma once

#include "vcl/TControl.h"

class QPlainTextEdit;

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

    // Hands a pending assignment to the widget now.
    void Flush() const;

protected:
    void ApplyLook() override;

private:
    QPlainTextEdit* editor() const;
    void ScheduleFlush();
    struct Pending;
    mutable std::unique_ptr<Pending> pending_;
};
