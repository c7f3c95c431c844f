// A group box of radio buttons in one column spread over its height.
// ItemIndex() reads the selection from the widgets. OnClick fires only when
// the user selects another item (by click or arrow key).
#pragma once

#include "vcl/TWinControl.h"

#include <functional>
#include <vector>

class QButtonGroup;
namespace vcl {
class FramedBox;
}

class TRadioGroup : public TWinControl {
public:
    TRadioGroup(TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption,
                    vcl::source_location where = vcl::source_location::current());
    std::vector<std::string> Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    // Read from the buttons, which the user clicks.
    int ItemIndex() const;
    void
    SetItemIndex(int index,
                 vcl::source_location where = vcl::source_location::current()); // fires nothing

    std::function<void(TObject* Sender)> OnClick;

    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    std::vector<std::string_view> EventNames() const override;

private:
    vcl::FramedBox* box() const;
    void LayOutItems();
    std::string caption_;
    std::vector<std::string> items_;
    QButtonGroup* buttons_;
    int shownIndex_ = -1; // the selection the last event (or SetItemIndex) reported
};
