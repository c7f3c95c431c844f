// A bar along the bottom edge of the form, split into panels of fixed width.
#pragma once

#include "vcl/TControl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class TStatusBar;

class TStatusPanel {
public:
    // bar and index name the panel in the event record: StatusBar1, Panels[5].Text.
    // Assigned while a handler runs, the text reaches the label when the
    // handler returns.
    TStatusPanel(QLabel* label, TStatusBar* bar, int index);
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text,
                 vcl::source_location where = vcl::source_location::current());
    int Width() const;

private:
    friend class TStatusBar; // lays the labels out side by side, shows deferred texts
    QLabel* label_;
    TStatusBar* bar_;
    bool waiting_ = false; // text_ is not yet on the label
    std::string property_;
    std::string text_;
};

class TStatusBar : public TControl {
public:
    TStatusBar(TWinControl* parent, std::string name);

    TStatusPanel& AddPanel(int width, const std::string& text);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    TStatusPanel& Panels(int index) { return *panels_.at(static_cast<std::size_t>(index)); }
    const TStatusPanel& Panels(int index) const {
        return *panels_.at(static_cast<std::size_t>(index));
    }

    // Keeps the bar on the bottom edge at the parent's full width.
    void AlignToParent();

    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    void ShowHeldValue() override;

private:
    friend class TStatusPanel; // defers its label's text while a handler runs
    void LayOutPanels();
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    std::vector<int> widths_;
    bool alignBottom_ = true;
};
