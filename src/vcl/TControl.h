// A control: one native Qt widget placed at an exact pixel position inside
// its parent, with the properties every kind shares. The control keeps its
// own state and pushes it to the widget; Qt's signals stay inside this layer.
#pragma once

#include "vcl/Graphics.h"
#include "vcl/TObject.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

class TWinControl;
class TForm;

class TControl : public TObject {
public:
    ~TControl() override;

    // The native widget, for tests that click, type and look as a person would.
    QWidget* Handle() const { return widget_; }

    const std::string& Name() const { return name_; }
    TWinControl* Parent() const { return parent_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // A control without a font of its own shows its parent's.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // Sets a property from the layout by its name and text value ("Enabled",
    // "false"). Throws std::invalid_argument on a name or value the kind does
    // not know, so a wrong layout fails at once. Every kind knows these:
    //   AccessibleName, AccessibleDescription: what a screen reader calls
    //     the control and what it says about it after its name;
    //   AnnounceChanges: "true" to have a screen reader told the control's
    //     name and new text whenever the program changes its text while the
    //     focus is elsewhere;
    //   PassFocusTo: the control that takes the focus when this one is
    //     disabled while it holds it (if that one can take it then), in
    //     place of the next tab stop: where the user's work goes on.
    virtual void SetProperty(std::string_view name, std::string_view value);

protected:
    TControl(TWinControl* parent, std::string name, QWidget* widget);

    // True while the user may set off this control's events: the control and
    // every parent up to the form are enabled and visible.
    bool CanFire() const;

    // Pushes font and colour to the widget; kinds with their own palette needs override it.
    virtual void ApplyLook();
    // Applies the look to this control and to every child that shows its font.
    void RefreshLook();

    void SetName(std::string name) { name_ = std::move(name); }

    // Kinds with a text call this when the program has assigned it.
    void TextAssigned();

private:
    friend class TForm; // presses default buttons only when they can fire
    bool HoldsFocus() const;
    void PassFocusOn();
    void AnnounceText();
    std::string name_;
    TWinControl* parent_;
    QPointer<QWidget> widget_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool parentFont_ = true;
    TFont font_;
    TColor color_ = clDefault;
    int tabOrder_ = 0;
    bool announceChanges_ = false;
    bool announcementDue_ = false;
    std::string passFocusTo_;
};
