/*
 * Shows an embedded unit's source read-only, with a painted margin for line numbers and arrows.
 * Loading a unit resets the marks. Marking checks the requested lines against the loaded text,
 * stores them in marked_ and caller_, highlights them and scrolls to them. Both the highlight and
 * the margin painting read marked_ and caller_. The Margin child hands its painting back to the
 * pane and follows it through viewport margins, scroll requests and a resize watcher.
 */
#include "monitor/SourcePane.h"

#include "monitor/EmbeddedSources.h"
#include "vcl/detail/ResizeWatcher.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>

namespace monitor {

// The margin left of the text: line numbers, and the arrows.
class SourcePane::Margin : public QWidget {
public:
    explicit Margin(SourcePane* pane) : QWidget(pane), pane_(pane) {}
    // Only the width matters, because PlaceMargin sets the margin's geometry directly.
    QSize sizeHint() const override { return {pane_->MarginWidth(), 0}; }

protected:
    // Painting is delegated so that the pane's block geometry and marks can be used.
    void paintEvent(QPaintEvent* event) override { pane_->PaintMargin(event); }

private:
    SourcePane* pane_;
};

namespace {

// The arrows, so that the mark does not rest on colour alone.
const QString kChangeArrow = QStringLiteral("\u25B6"); // filled
// The filled arrow marks the change's line and the hollow arrow the caller's line.
const QString kCallerArrow = QStringLiteral("\u25B7"); // hollow

} // namespace

SourcePane::SourcePane(QWidget* parent) : QPlainTextEdit(parent), margin_(new Margin(this)) {
    setReadOnly(true);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Read-only, yet a keyboard user can move through the lines and select.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setObjectName(QStringLiteral("source"));
    setAccessibleName(QStringLiteral("Quelltext"));
    // Another digit in the line count widens the room and the margin in it.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] {
        // E.g. going from 99 to 100 lines adds a digit, so the viewport margin and the margin
        // widget widen together.
        setViewportMargins(MarginWidth(), 0, 0, 0);
        PlaceMargin();
    });
    // When the text scrolls, dy is nonzero and the margin scrolls by the same pixels; otherwise
    // only the strip matching the updated rectangle is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0) {
            margin_->scroll(0, dy);
        } else {
            margin_->update(0, rect.y(), margin_->width(), rect.height());
        }
    });
    // Set once here, because blockCountChanged fires only when the count changes.
    setViewportMargins(MarginWidth(), 0, 0, 0);
    // The margin runs down the pane's left edge, however large the pane.
    new vcl::ResizeWatcher(this, this, [this] { PlaceMargin(); });
}

// Returns early for the unit already shown, so its marks survive. An empty name never takes that
// path.
bool SourcePane::ShowUnit(const QString& unitName) {
    if (unitName == unit_ && !unit_.isEmpty()) {
        return true;
    }
    const QString text = UnitSource(unitName.toStdString());
    // On missing source unit_ is cleared, so HandlerLine, Mark and LineText then treat the pane as
    // showing no unit.
    unit_ = text.isEmpty() ? QString() : unitName;
    // Marks refer to the old text's lines, so they are cleared before the text is replaced.
    marked_ = caller_ = 0;
    if (text.isEmpty()) {
        setPlainText(QStringLiteral("Der Quelltext von \u201E%1\u201C ist nicht eingebettet.")
                         .arg(unitName));
        Highlight();
        return false;
    }
    setPlainText(text);
    Highlight();
    return true;
}

// Needs a non-space first character and "::name(" on the line. "void TForm1::BitBtn3Click(TObject
// *Sender)" matches, while an indented call "  BitBtn3Click(this);" does not. The 1-based number
// of the first match is returned, and escape keeps regex characters in the name literal.
int SourcePane::HandlerLine(const QString& handler) const {
    if (handler.isEmpty() || unit_.isEmpty()) {
        return 0;
    }
    // The definition, "void TForm1::BitBtn3Click(", not a call of it.
    const QRegularExpression definition(
        QStringLiteral("^\\S.*::%1\\(").arg(QRegularExpression::escape(handler)));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (definition.match(block.text()).hasMatch()) {
            return block.blockNumber() + 1;
        }
    }
    return 0;
}

void SourcePane::ScrollToHandler(const QString& handler) {
    const int line = HandlerLine(handler);
    if (line > 0) {
        ScrollToLine(line, 0);
    }
}

void SourcePane::Mark(int line, int callerLine) {
    const int lines = document()->blockCount();
    // A line outside 1..blockCount, or no unit shown, clears the mark; the caller is kept only
    // alongside a mark.
    marked_ = line > 0 && line <= lines && !unit_.isEmpty() ? line : 0;
    caller_ = marked_ > 0 && callerLine > 0 && callerLine <= lines ? callerLine : 0;
    Highlight();
    if (marked_ > 0) {
        // The caller usually stands above the helper's line in view too
        // when both fit; the change's line always does.
        if (caller_ > 0 && std::abs(caller_ - marked_) < 12) {
            ScrollToLine(std::min(caller_, marked_), 3);
        } else {
            ScrollToLine(marked_, 3);
        }
        // A screen reader that reads the pane hears the marked line.
        setAccessibleDescription(
            QStringLiteral("Markiert: Zeile %1: %2").arg(marked_).arg(LineText(marked_).trimmed()));
    } else {
        setAccessibleDescription(QString());
    }
}

// findBlockByNumber is 0-based, hence line - 1.
QString SourcePane::LineText(int line) const {
    if (unit_.isEmpty() || line < 1) {
        return {};
    }
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    return block.isValid() ? block.text() : QString();
}

void SourcePane::ScrollToLine(int line, int above) {
    const QTextBlock block = document()->findBlockByNumber(std::max(0, line - 1 - above));
    if (!block.isValid()) {
        return;
    }
    // In a plain text edit the vertical scroll bar counts lines.
    verticalScrollBar()->setValue(block.firstLineNumber());
}

// Rebuilds both selections from marked_ and caller_ each time, so a 0 simply leaves a mark out.
// The caller is added before the change. Alpha 90 against 40 makes the change's line the stronger
// one.
void SourcePane::Highlight() {
    QList<QTextEdit::ExtraSelection> marks;
    const auto add = [&](int line, const QColor& colour, bool bold) {
        if (line <= 0) {
            return;
        }
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(colour);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        if (bold) {
            mark.format.setFontWeight(QFont::Bold);
        }
        // The cursor is extended from the block's start to its end; FullWidthSelection then
        // carries the background across the whole row.
        mark.cursor = QTextCursor(document()->findBlockByNumber(line - 1));
        mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        marks.append(mark);
    };
    const QColor highlight = palette().color(QPalette::Highlight);
    QColor change = highlight;
    change.setAlpha(90);
    QColor call = highlight;
    call.setAlpha(40);
    add(caller_, call, false);
    add(marked_, change, true);
    setExtraSelections(marks);
    // The margin is repainted so its arrows follow the new marks.
    margin_->update();
}

int SourcePane::MarginWidth() const {
    // max(1, …) makes an empty document still count one digit. 250 lines give 3 digits, so the
    // width is 6 + arrow + 4 + 3 digit widths + 6.
    const int digits = QString::number(std::max(1, document()->blockCount())).size();
    const QFontMetrics metrics(font());
    return 6 + metrics.horizontalAdvance(kChangeArrow) + 4 +
           metrics.horizontalAdvance(QLatin1Char('9')) * digits + 6;
}

void SourcePane::PlaceMargin() {
    // contentsRect lies inside the frame, so the margin spans the pane's full inner height at its
    // left edge.
    const QRect inside = contentsRect();
    margin_->setGeometry(inside.left(), inside.top(), MarginWidth(), inside.height());
}

void SourcePane::PaintMargin(QPaintEvent* event) {
    QPainter painter(margin_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    const QFontMetrics metrics(font());
    const int arrowWidth = metrics.horizontalAdvance(kChangeArrow);
    QTextBlock block = firstVisibleBlock();
    // Starts from the first visible block at its on-screen top, and steps down by each block's
    // height until past the area being repainted.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        const int line = block.blockNumber() + 1;
        if (block.isVisible() && top + height >= event->rect().top()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            // Numbers are right-aligned in a box that begins after the arrow column; its width,
            // margin minus arrow minus 16, leaves out the 6, 4 and 6 pixels of padding.
            painter.drawText(6 + arrowWidth + 4, top, margin_->width() - arrowWidth - 16, height,
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(line));
            // A line that is both change and caller shows the filled arrow.
            if (line == marked_ || line == caller_) {
                painter.setPen(palette().color(QPalette::Text));
                painter.drawText(6, top, arrowWidth, height, Qt::AlignLeft | Qt::AlignVCenter,
                                 line == marked_ ? kChangeArrow : kCallerArrow);
            }
        }
        block = block.next();
        top += height;
    }
}

} // namespace monitor
