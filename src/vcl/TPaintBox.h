// A rectangle the form draws on itself. Whenever the box has to be drawn
// (first shown, resized, after Invalidate, or after a change of its colour or
// font) the paint box fires OnPaint, and the handler draws on Canvas: pen,
// brush and font, and rectangles, lines and text in the box's own pixels,
// (0, 0) at its top-left corner. What the handler draws is kept and shown
// until the next paint, however often the window is covered, uncovered or
// activated; the handler draws everything each time. The box takes no focus and no clicks: what it
// shows must be readable elsewhere too (screen readers hear only its
// AccessibleName and AccessibleDescription).
#pragma once

#include "vcl/TControl.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid; // bsClear: shapes are outlined, not filled
};

// Drawing tools and operations. They draw only while OnPaint runs; at any
// other time they do nothing.
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    // The rectangle from (left, top) up to, not including, (right, bottom):
    // filled with the brush, outlined with the pen.
    void Rectangle(int left, int top, int right, int bottom);
    // The same area filled with the brush's colour, without an outline.
    void FillRect(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // A line with the pen from the current position to (x, y), which then
    // becomes the current position.
    void LineTo(int x, int y);
    // The text in the canvas font, its top-left corner at (x, y), on what is
    // already there.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

private:
    friend class TPaintBox;
    QPainter* painter_ = nullptr;
    int penX_ = 0;
    int penY_ = 0;
};

class TPaintBox : public TControl {
public:
    TPaintBox(TWinControl* parent, std::string name);

    TCanvas* Canvas() { return &canvas_; }
    // Asks for a paint when the event loop next gets to it; many calls in a
    // row give one paint.
    void Invalidate();

    std::function<void(TObject* Sender)> OnPaint;

protected:
    std::vector<std::string_view> EventNames() const override;
    void ApplyLook() override;

private:
    friend class PaintSurface;
    // Called by the widget when it is to be drawn.
    void Paint(QPainter& painter);
    TCanvas canvas_;
};
