// A multi-line, editable text with a vertical scroll bar and long lines
// wrapped at its width. Text() reads what the user sees (lines joined by CR
// LF); SetText() replaces it. Assignments are cheap: the text is handed to
// the widget once, when the event loop next gets to it, however often it was
// assigned before. The editor widget (vcl/memo) behaves as a plain text editor
// in every respect and shows long generated texts cheaply.
#pragma once

#include "vcl/EventRecord.h"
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
    void SetText(const std::string& text,
                 vcl::source_location where = vcl::source_location::current());
    void SetText(std::string&& text, vcl::source_location where = vcl::source_location::current());
    void Clear(vcl::source_location where = vcl::source_location::current()) {
        SetText(std::string(), where);
    }
    // For a handler that shows a text after each of many steps while the
    // text itself is still being worked on elsewhere: the memo takes `text`
    // as it stands when the handler returns (a variable that outlives the
    // handler), and the record notes the step's text, given as head followed
    // by tail. Each call costs the same however long the text is. Text()
    // reads `text` until then. Called outside an event's handler, the memo
    // takes it when the event loop next turns.
    void SetTextOnReturn(const std::string& text, std::string_view nowHead,
                         std::string_view nowTail = {},
                         vcl::source_location where = vcl::source_location::current());
    // The text as the event record keeps it: its length and beginning,
    // without reading a long text whole.
    vcl::record::Value RecordedText() const;

    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ApplyLook() override;
    void ShowHeldValue() override;

private:
    vcl::MemoEditor* editor() const;
    // The program has assigned `text`: noted for the record and announced.
    void Assigned(std::string_view text);
    // What the program last assigned, while the user has not edited it since.
    vcl::record::Value assigned_ = vcl::record::Value::LongText({});
    // The text read back once after the user's edits, for that revision.
    mutable vcl::record::Value edited_;
    mutable int editedRevision_ = -1;
    const std::string* onReturn_ = nullptr;
};
