// A push button with a glyph for its kind. The caption may mark an
// accelerator with '&' (Alt+letter presses the button). OnClick never fires
// while the button, or a parent of it, is disabled or hidden. With the
// focus on it, Enter and Space press it.
#pragma once

#include "vcl/TControl.h"

#include <functional>

enum TBitBtnKind { bkCustom, bkOK, bkHelp, bkClose, bkRetry };

class QPushButton;

class TBitBtn : public TControl {
public:
    TBitBtn(TWinControl* parent, std::string name);
    ~TBitBtn() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption,
                    vcl::source_location where = vcl::source_location::current());
    TBitBtnKind Kind() const { return kind_; }
    // Sets the glyph and, where no caption has been set, the kind's own caption.
    void SetKind(TBitBtnKind kind);
    // Kind bkOK: Enter typed where neither a memo nor another button has the
    // focus presses this button. (A button registers itself with its form,
    // which presses it for Enter and for Alt+letter.)
    bool Default() const { return kind_ == bkOK; }
    // The letter after the caption's single '&', upper-cased, or 0.
    char32_t Accelerator() const;

    // Presses the button as the user would: fires OnClick (bkClose: closes
    // the form) only if the button can be used now.
    void Click();

    std::function<void(TObject* Sender)> OnClick;

    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    std::vector<std::string_view> EventNames() const override;

private:
    QPushButton* button() const;
    void ShowCaption();
    std::string caption_;
    bool ownCaption_ = false;
    TBitBtnKind kind_ = bkCustom;
};
