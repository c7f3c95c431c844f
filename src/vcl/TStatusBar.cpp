/*
 * Builds a status bar as a row of sunken labels, one per panel, laid left to right at their stored
 * widths inside a plain widget that screen readers take as a status bar. Each panel keeps its own
 * text. While events are being recorded, a new text is only stored and flagged, and the bar puts
 * it on the label later, in ShowHeldValue. Until Align is set to alNone, the bar follows its
 * parent's resizes, staying on the bottom edge at full width and laying its panels out again each
 * time.
 */
#include "vcl/TStatusBar.h"

#include "vcl/TWinControl.h"
#include "vcl/detail/AccessibleFactory.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/PropertyValues.h"
#include "vcl/detail/ResizeWatcher.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

using vcl::AnsiToQString;

namespace {

constexpr int kPanelGap = 2;

// The bar's own widget, so that screen readers can tell it as a status bar
// whose panels they read as texts.
class PanelBar : public QWidget {};

// Returns null for any object that is not a PanelBar.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* bar = dynamic_cast<PanelBar*>(object)) {
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    }
    return nullptr;
}

QWidget* NewPanelBar() {
    vcl::InstallAccessibleFactory(&MakeAccessible);
    return new PanelBar();
}

} // namespace

// index is the panel's place in the bar, so the third panel is traced as Panels[2].Text.
TStatusPanel::TStatusPanel(QLabel* label, TStatusBar* bar, int index)
    : label_(label), bar_(bar), property_("Panels[" + std::to_string(index) + "].Text") {}

// text_ changes in both branches, so Text() gives the new value even before the label shows it.
void TStatusPanel::SetText(const std::string& text, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(bar_, bar_->Name(), property_, where,
                                           [this] { return vcl::record::Value::Text(text_); });
    text_ = text;
    if (vcl::record::Recording()) {
        waiting_ = true;
        bar_->HoldValueBack();
    } else {
        label_->setText(AnsiToQString(text));
    }
}

// With a stored width of 50, the label is 48 wide, so this gives 50 again.
int TStatusPanel::Width() const {
    return label_->width() + kPanelGap;
}

TStatusBar::TStatusBar(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), NewPanelBar()) {
    if (parent != nullptr) {
        // Follows the parent's size, so the bar stays on its bottom edge.
        new vcl::ResizeWatcher(parent->ClientWidget(), Handle(), [this] { AlignToParent(); });
    }
    // Opaque, so that controls it covers in a window made smaller than its
    // layout do not show between the panels.
    SetColor(clBtnFace);
    SetBounds(0, 0, 0, 19);
    AlignToParent();
}

TStatusPanel& TStatusBar::AddPanel(int width, const std::string& text) {
    auto* label = new QLabel(Handle());
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setIndent(2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->show();
    panels_.push_back(
        std::make_unique<TStatusPanel>(label, this, static_cast<int>(panels_.size())));
    // The width is at least kPanelGap + 1, so every label keeps at least one pixel: a width of 0
    // becomes 3, which gives a 1-pixel label.
    widths_.push_back(std::max(kPanelGap + 1, width));
    panels_.back()->SetText(text);
    LayOutPanels();
    return *panels_.back();
}

void TStatusBar::LayOutPanels() {
    int left = 0;
    // With widths 50 and 80, the labels go at x 0 with width 48 and at x 50 with width 78, each
    // from y 2 down to the bar's bottom.
    const int height = std::max(0, Handle()->height() - kPanelGap);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->label_->setGeometry(left, kPanelGap, widths_[i] - kPanelGap, height);
        left += widths_[i];
    }
}

void TStatusBar::AlignToParent() {
    if (alignBottom_ && Parent() != nullptr) {
        const QWidget* area = Parent()->ClientWidget();
        // A height of 0 falls back to the 19 pixels the constructor sets.
        const int height = Height() > 0 ? Height() : 19;
        SetBounds(0, area->height() - height, area->width(), height);
        Handle()->raise(); // over every control it covers
    }
    LayOutPanels();
}

void TStatusBar::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Align") {
        if (value == "alBottom") {
            alignBottom_ = true;
            AlignToParent();
        } else if (value == "alNone") {
            // alNone stops the following but leaves the bar where it is.
            alignBottom_ = false;
        } else {
            vcl::BadValue(name, value);
        }
    } else {
        TControl::SetProperty(name, value);
    }
}

void TStatusBar::ShowHeldValue() {
    for (const auto& panel : panels_) {
        if (panel->waiting_) {
            panel->waiting_ = false;
            panel->label_->setText(AnsiToQString(panel->text_));
        }
    }
}
