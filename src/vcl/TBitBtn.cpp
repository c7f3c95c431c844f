#include "vcl/TBitBtn.h"

#include "vcl/TForm.h"
#include "vcl/detail/Announcer.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/EventTrace.h"
#include "vcl/detail/FramedBox.h"
#include "vcl/detail/PropertyValues.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

using vcl::AnsiToQString;

namespace {

class BitButton : public QPushButton {
public:
    explicit BitButton(TBitBtn* owner) : owner(owner) {}
    TBitBtn* owner = nullptr;

protected:
    // Enter presses the focused button itself, not the window's default
    // button; Space is handled by the toolkit and ends in the same Click().
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            if (owner != nullptr) {
                owner->Click();
            }
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    // The focused button is the one Enter presses, so it wears the default
    // button's look while it has the focus.
    void focusInEvent(QFocusEvent* event) override {
        setDefault(true);
        QPushButton::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        setDefault(false);
        QPushButton::focusOutEvent(event);
    }
    // A click on a disabled button reaches no handler, and the event record
    // says so: the toolkit drops it before any signal.
    bool event(QEvent* event) override {
        if (!isEnabled() && owner != nullptr && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint())) {
                owner->Click();
            }
        }
        return QPushButton::event(event);
    }
};

constexpr int kGlyphSize = 16;

// The glyphs are drawn here, on a 16 x 16 grid, at twice the resolution so
// they stay sharp on dense screens.
QIcon DrawGlyph(TBitBtnKind kind) {
    if (kind == bkCustom) {
        return {};
    }
    constexpr qreal scale = 2.0;
    QPixmap pixmap(static_cast<int>(kGlyphSize * scale), static_cast<int>(kGlyphSize * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case bkOK: {
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        break;
    }
    case bkClose: {
        // An open door in its frame.
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
        p.setBrush(QColor(0xF0, 0xF0, 0xF0));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        QPolygonF leaf;
        leaf << QPointF(3.5, 1.5) << QPointF(9.5, 3.5) << QPointF(9.5, 15.5) << QPointF(3.5, 14.5);
        p.setBrush(QColor(0xA0, 0x60, 0x20));
        p.setPen(QPen(QColor(0x60, 0x30, 0x00), 1.0));
        p.drawPolygon(leaf);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xD0, 0x40));
        p.drawEllipse(QPointF(8.0, 9.0), 0.9, 0.9);
        break;
    }
    case bkHelp: {
        QPainterPath hook;
        hook.moveTo(5.0, 5.5);
        hook.cubicTo(5.0, 1.5, 11.5, 1.5, 11.5, 5.5);
        hook.cubicTo(11.5, 8.0, 8.0, 8.0, 8.0, 11.0);
        p.setPen(QPen(QColor(0x00, 0x40, 0xC0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x40, 0xC0));
        p.drawEllipse(QPointF(8.0, 14.0), 1.4, 1.4);
        break;
    }
    case bkRetry: {
        // Most of a circle, with the arrow head at its open end.
        const QColor green(0x00, 0x80, 0x00);
        p.setPen(QPen(green, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
        QPolygonF head;
        head << QPointF(9.0, 0.5) << QPointF(14.0, 3.5) << QPointF(9.0, 7.5);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(head);
        break;
    }
    case bkCustom:
        break;
    }
    return QIcon(pixmap);
}

std::string KindCaption(TBitBtnKind kind) {
    switch (kind) {
    case bkOK:
        return "OK";
    case bkHelp:
        return "&Hilfe";
    case bkClose:
        return "S&chlie\xDF"
               "en";
    case bkRetry:
        return "&Wiederholen";
    case bkCustom:
        break;
    }
    return {};
}

} // namespace

TBitBtn::TBitBtn(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new BitButton(this)) {
    button()->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { Click(); });
    ApplyLook();
    if (TForm* form = Form()) {
        form->AddButton(this);
    }
}

TBitBtn::~TBitBtn() {
    if (TForm* form = Form()) {
        form->RemoveButton(this);
    }
}

QPushButton* TBitBtn::button() const {
    return HandleAs<QPushButton>();
}

void TBitBtn::SetCaption(const std::string& caption, vcl::source_location where) {
    const vcl::trace::PropertyTrace traced(this, Name(), "Caption", where,
                                           [this] { return vcl::record::Value::Text(caption_); });
    const bool changed = caption != caption_;
    caption_ = caption;
    ownCaption_ = true;
    ShowCaption();
    // A button that relabels itself as it is pressed (a toggle) tells the
    // screen reader its new name: Qt does not pass the change on.
    if (changed && button() == button()->window()->focusWidget()) {
        vcl::Announce(button(), vcl::WithoutMnemonic(button()->text()));
    }
}

void TBitBtn::ShowCaption() {
    button()->setText(AnsiToQString(caption_));
    // Qt would make the marked letter a shortcut of its own; the form's
    // Alt+letter is the one way to it.
    button()->setShortcut(QKeySequence());
}

char32_t TBitBtn::Accelerator() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') {
            continue;
        }
        if (caption_[i + 1] == '&') {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        const QString letter = AnsiToQString(caption_.substr(i + 1, 1));
        return letter.isEmpty() ? 0 : letter.at(0).toUpper().unicode();
    }
    return 0;
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    button()->setIcon(DrawGlyph(kind));
    if (!ownCaption_) {
        caption_ = KindCaption(kind);
        ShowCaption();
    }
}

std::vector<std::string_view> TBitBtn::EventNames() const {
    return {"OnClick"};
}

void TBitBtn::Click() {
    const bool canFire = CanFire();
    const bool wentOn = Fire("OnClick", "OnClick", vcl::record::EventKind::Click, caption_,
                             static_cast<bool>(OnClick), [this] { OnClick(this); });
    if (!canFire || !wentOn) {
        return;
    }
    if (TForm* form = Form(); form != nullptr && kind_ == bkClose) {
        form->Close();
    }
}

void TBitBtn::SetProperty(std::string_view name, std::string_view value) {
    if (name == "Caption") {
        SetCaption(std::string(value));
    } else if (name == "Kind") {
        static constexpr std::pair<std::string_view, TBitBtnKind> kinds[] = {
            {"bkCustom", bkCustom}, {"bkOK", bkOK},       {"bkHelp", bkHelp},
            {"bkClose", bkClose},   {"bkRetry", bkRetry},
        };
        for (const auto& [text, kind] : kinds) {
            if (text == value) {
                SetKind(kind);
                return;
            }
        }
        vcl::BadValue(name, value);
    } else {
        TControl::SetProperty(name, value);
    }
}
