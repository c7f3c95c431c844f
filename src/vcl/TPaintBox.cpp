#include "vcl/TPaintBox.h"

#include "vcl/detail/AccessibleFactory.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/FontsAndColours.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <algorithm>

// The box's widget. What the handler drew is kept, so that the box is drawn
// anew only when it has to be: first shown, resized, or invalidated. Qt
// repaints a widget whenever its window is activated or a parent repaints;
// handing each of those to the handler would cost a run of it for a picture
// that has not changed, and fill the event record with such runs.
class PaintSurface : public QWidget {
public:
    explicit PaintSurface(TPaintBox* owner) : owner_(owner) {
        setFocusPolicy(Qt::NoFocus);
        // The handler's picture covers every pixel; Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Invalidate() {
        stale_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = size() * ratio;
        if (stale_ || picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
            picture_ = QPixmap(pixels);
            picture_.setDevicePixelRatio(ratio);
            QPainter onPicture(&picture_);
            owner_->Paint(onPicture);
            stale_ = false;
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    TPaintBox* owner_;
    QPixmap picture_;
    bool stale_ = true;
};

namespace {

// A plain widget is no picture to a screen reader until it says so.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* surface = dynamic_cast<PaintSurface*>(object)) {
        return new QAccessibleWidget(surface, QAccessible::Graphic);
    }
    return nullptr;
}

QColor Colour(TColor color, TColor fallback) {
    const QColor shown = vcl::ToQColor(color);
    return shown.isValid() ? shown : vcl::ToQColor(fallback);
}

// The pixels a shape covers: from (left, top) up to, not including,
// (right, bottom), whichever way round the corners are given.
QRect Area(int left, int top, int right, int bottom) {
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

} // namespace

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (painter_ == nullptr) {
        return;
    }
    const QRect area = Area(left, top, right, bottom);
    if (area.isEmpty()) {
        return;
    }
    if (Brush.Style == bsSolid) {
        painter_->fillRect(area, Colour(Brush.Color, clWhite));
    }
    // The outline lies inside the area, as wide as the pen.
    painter_->setPen(QPen(Colour(Pen.Color, clBlack), 0));
    painter_->setBrush(Qt::NoBrush);
    const int width = std::max(1, Pen.Width);
    for (int i = 0; i < width && i * 2 < std::min(area.width(), area.height()); ++i) {
        painter_->drawRect(area.adjusted(i, i, -i - 1, -i - 1));
    }
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
    if (painter_ == nullptr) {
        return;
    }
    const QRect area = Area(left, top, right, bottom);
    if (!area.isEmpty()) {
        painter_->fillRect(area, Colour(Brush.Color, clWhite));
    }
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    if (painter_ != nullptr) {
        painter_->setPen(QPen(Colour(Pen.Color, clBlack), std::max(1, Pen.Width)));
        painter_->drawLine(penX_, penY_, x, y);
    }
    penX_ = x;
    penY_ = y;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (painter_ == nullptr) {
        return;
    }
    painter_->setFont(vcl::ToQFont(Font));
    painter_->setPen(Colour(Font.Color, clWindowText));
    const QFontMetrics metrics(painter_->font());
    painter_->drawText(QPoint(x, y + metrics.ascent()), vcl::AnsiToQString(text));
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(vcl::ToQFont(Font)).horizontalAdvance(vcl::AnsiToQString(text));
}

int TCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(vcl::ToQFont(Font)).height();
}

TPaintBox::TPaintBox(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new PaintSurface(this)) {
    vcl::InstallAccessibleFactory(&MakeAccessible);
}

void TPaintBox::Invalidate() {
    if (auto* surface = HandleAs<PaintSurface>()) {
        surface->Invalidate();
    }
}

void TPaintBox::Paint(QPainter& painter) {
    // Each paint starts on the box's own font and colour, as a fresh canvas does.
    canvas_.Font = Font();
    canvas_.Brush = {.Color = Color() == clDefault ? clBtnFace : Color(), .Style = bsSolid};
    canvas_.painter_ = &painter;
    canvas_.FillRect(0, 0, Width(), Height());
    // However the handler ends, the canvas must not keep the painter.
    struct Release {
        TCanvas& canvas;
        ~Release() { canvas.painter_ = nullptr; }
    } release{canvas_};
    // Through the one way every event goes, so that each paint is seen as a
    // handler run like a click.
    if (OnPaint) {
        Fire("OnPaint", "OnPaint", vcl::record::EventKind::Painting, {}, true,
             [this] { OnPaint(this); });
    }
}

void TPaintBox::ApplyLook() {
    TControl::ApplyLook();
    // Another colour or font: the picture must be drawn anew.
    Invalidate();
}

std::vector<std::string_view> TPaintBox::EventNames() const {
    return {"OnPaint"};
}
