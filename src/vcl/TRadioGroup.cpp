/*
 * Implements the radio group as a FramedBox holding one QRadioButton per item in an exclusive
 * QButtonGroup, with each button's id equal to its item's index. ItemIndex reads the checked
 * button. shownIndex_ holds the selection last reported, so the click handler can refuse a click
 * on the item already selected and fire OnClick only for a real change. If Fire reports the event
 * dropped, the handler puts the mark back. LayOutItems spreads the buttons below the caption and
 * runs again on every resize or font change through a ResizeWatcher.
 */
#include "vcl/TRadioGroup.h"

#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/PropertyValues.h"

#include "vcl/detail/FramedBox.h"
#include "vcl/detail/ResizeWatcher.h"
#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>
#include <algorithm>

using vcl::AnsiToQString;

TRadioGroup::TRadioGroup(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new vcl::FramedBox()) {
    buttons_ = new QButtonGroup(box());
    buttons_->setExclusive(true);
    // Only a click or an arrow key that selects another item is an event;
    // the item already selected gives none, nor does SetItemIndex.
    QObject::connect(buttons_, &QButtonGroup::idClicked, box(), [this](int id) {
        std::string item;
        // An id outside the items leaves the event's item text empty.
        if (id >= 0 && static_cast<std::size_t>(id) < items_.size()) {
            item = items_[static_cast<std::size_t>(id)];
        }
        using vcl::record::EventKind;
        if (id == shownIndex_) {
            Refuse("OnClick", "OnClick", EventKind::Choice, std::move(item),
                   vcl::record::Refusal::AlreadyChosen);
            return;
        }
        const int before = shownIndex_;
        shownIndex_ = id;
        // The fourth argument tells Fire whether an OnClick handler is assigned.
        if (!Fire("OnClick", "OnClick", EventKind::Choice, std::move(item),
                  static_cast<bool>(OnClick), [this] { OnClick(this); })) {
            // The event was dropped before its handler: the mark goes back.
            SetItemIndex(before);
        }
    });
    // Keeps the buttons spread over the box whenever its size or font changes.
    new vcl::ResizeWatcher(box(), box(), [this] { LayOutItems(); });
}

vcl::FramedBox* TRadioGroup::box() const {
    return HandleAs<vcl::FramedBox>();
}

void TRadioGroup::SetCaption(const std::string& caption, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Caption", where,
                                           [this] { return vcl::record::Value::Text(caption_); });
    caption_ = caption;
    box()->SetCaption(AnsiToQString(caption_));
}

void TRadioGroup::SetItems(std::vector<std::string> items) {
    // The old selection is carried over to the new items while its index still exists.
    const int selected = ItemIndex();
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        // The buttons were created with the box as their parent, so each one is deleted, not just
        // removed from the group.
        delete button;
    }
    items_ = std::move(items);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(AnsiToQString(items_[i]), box());
        // The id is the item's index, so checkedId() gives ItemIndex directly.
        buttons_->addButton(button, static_cast<int>(i));
        button->show();
    }
    LayOutItems();
    // For example, with item 3 selected and two new items, 3 is not below 2, so the selection is
    // cleared with -1; a previous -1 also clears it.
    SetItemIndex(selected < static_cast<int>(items_.size()) ? selected : -1);
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "ItemIndex", where, [this] {
        return vcl::record::Value::Number(ItemIndex());
    });
    // Any index out of range, including -1, means no selection; range checking of layout values
    // happens in SetProperty.
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        // No item selected: an exclusive group cannot uncheck its last button.
        buttons_->setExclusive(false);
        for (QAbstractButton* button : buttons_->buttons()) {
            button->setChecked(false);
        }
        buttons_->setExclusive(true);
        shownIndex_ = -1;
        return;
    }
    // Checking a button from code does not emit Qt's clicked signals, so this fires no OnClick.
    buttons_->button(index)->setChecked(true);
    shownIndex_ = index;
}

void TRadioGroup::LayOutItems() {
    const vcl::FramedBox* box = this->box();
    const auto count = static_cast<int>(items_.size());
    if (count == 0) {
        return;
    }
    // The items share the height below the caption, one row each, with the
    // button centred in its row.
    const int captionHeight = QFontMetrics(box->font()).height();
    const int top = captionHeight + 2;
    // For example, with a caption font 16 pixels high, top is 18; a box 100 pixels high with 3
    // items gives rows of (100 - 18 - 4) / 3 = 26 pixels and buttons min(26, 22) = 22 pixels high,
    // so row i starts at 18 + 26i + 2.
    const int rowHeight = std::max(1, (box->height() - top - 4) / count);
    const int buttonHeight = std::min(rowHeight, captionHeight + 6);
    for (int i = 0; i < count; ++i) {
        QAbstractButton* button = buttons_->button(i);
        const int rowTop = top + i * rowHeight + (rowHeight - buttonHeight) / 2;
        // Each button is inset 8 pixels on both sides and never gets a negative width.
        button->setGeometry(8, rowTop, std::max(0, box->width() - 16), buttonHeight);
    }
}

void TRadioGroup::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else if (name == "Items") {
        // The value is split into lines, one item each.
        SetItems(vcl::Lines(value));
    } else if (name == "ItemIndex") {
        const int index = vcl::ParseInt(name, value);
        // -1 is allowed and means no selection; any other value outside the items goes to
        // BadValue.
        if (index < -1 || index >= static_cast<int>(items_.size())) {
            vcl::BadValue(name, value);
        }
        SetItemIndex(index);
    } else {
        TWinControl::SetProperty(name, value);
    }
}

std::vector<std::string_view> TRadioGroup::EventNames() const {
    return {"OnClick"};
}
