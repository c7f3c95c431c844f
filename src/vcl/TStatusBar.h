// A bar along the bottom edge of the form, split into panels of fixed width.
#pragma once

#include "vcl/TControl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;

class TStatusPanel {
public:
    // path names the panel in the event trace: "StatusBar1.Panels[5]".
    TStatusPanel(QLabel* label, std::string path) : label_(label), path_(std::move(path)) {}
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    int Width() const;

private:
    friend class TStatusBar; // lays the labels out side by side
    QLabel* label_;
    std::string path_;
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

private:
    void LayOutPanels();
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    std::vector<int> widths_;
    bool alignBottom_ = true;
};
