// The source pane: a form unit's source, read-only, with line numbers, and
// the line that made the selected change marked by an arrow in the margin
// and a highlight across the line; a change made in a helper also marks the
// handler's line that called the helper, with a second, hollow arrow.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace monitor {

class SourcePane : public QPlainTextEdit {
public:
    explicit SourcePane(QWidget* parent = nullptr);

    // Shows a unit's source (kept if it is already shown). False if the
    // build embedded no unit of that name; the pane then says so.
    bool ShowUnit(const QString& unitName);
    const QString& Unit() const { return unit_; }

    // The line (from 1) where `handler` is defined in the shown unit, 0 if none.
    int HandlerLine(const QString& handler) const;
    // Scrolls so that the handler's definition stands at the top.
    void ScrollToHandler(const QString& handler);

    // Marks `line` (the change) and `callerLine` (the handler's call of the
    // helper that made it; 0: none), and scrolls them into view. 0 clears.
    void Mark(int line, int callerLine = 0);
    int MarkedLine() const { return marked_; }
    int CallerLine() const { return caller_; }
    // A shown line's text, without its line break; empty outside the unit.
    QString LineText(int line) const;

private:
    class Margin;
    friend class Margin;
    int MarginWidth() const;
    void PaintMargin(QPaintEvent* event);
    void PlaceMargin();
    void ScrollToLine(int line, int above);
    void Highlight();
    Margin* margin_;
    QString unit_;
    int marked_ = 0;
    int caller_ = 0;
};

} // namespace monitor
