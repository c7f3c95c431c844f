// A multi-line, editable text with a vertical scroll bar and long lines
// wrapped at its width. Text() reads what the user sees (lines joined by CR
// LF); SetText() replaces it. Assignments are cheap: the text is handed to
// the widget once, when the event loop next gets to it, however often it was
// assigned before. A long text of letters in a fixed-pitch font is held in
// blocks that end where display lines end, so that showing it costs about
// one screen's layout; the first edit turns it into one paragraph again.
#pragma once

#include "vcl/TControl.h"

class QString;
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

    // Hands a pending assignment to the widget now.
    void Flush() const;

protected:
    void ApplyLook() override;

private:
    vcl::MemoEditor* editor() const;
    void ScheduleFlush();
    void Display(QString text) const;
    int LayoutWidth() const;
    int FirstBlockLineCount() const;
    void NoteEdit(int position, int removed, int added) const;
    void JoinLineBlocks() const;
    void JoinEditedLineBlocks() const;
    void CutAgainLater() const;
    void SteadyCursorInLongParagraph(bool focused) const;
    struct Pending;
    mutable std::unique_ptr<Pending> pending_;
};
