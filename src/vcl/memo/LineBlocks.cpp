#include "vcl/memo/LineBlocks.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace vcl {
namespace {

// Shorter texts are shown as they are: they cost little either way.
constexpr qsizetype kShortestCut = 16 * 1024;
constexpr qsizetype kLongestSample = 4096;
constexpr qsizetype kBlockLength = 2048;

bool IsLetterOrDigit(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// The distance from one group's start to the next: 1 for letters alone, 6
// for groups of five with a blank after each; 0 for any other shape.
qsizetype ShapePeriod(QStringView text) {
    const qsizetype firstBlank = text.indexOf(u' ');
    const qsizetype period = firstBlank < 0 ? 1 : firstBlank + 1;
    if (period < 2 && firstBlank >= 0) {
        return 0;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool blankHere = period > 1 && i % period == period - 1;
        if (blankHere ? text[i] != u' ' : !IsLetterOrDigit(text[i].unicode())) {
            return 0;
        }
    }
    return period;
}

// The number of characters in each line when a plain editor lays out the
// sample, if all its full lines hold the same number; 0 otherwise. A scratch
// layout takes the font and options of the model document and the width its
// lines get in the editor's viewport, as the editor's own layout does.
qsizetype UniformLineLength(const QTextDocument& like, qreal textWidth, QStringView sample) {
    QTextLayout lines(sample.toString(), like.defaultFont());
    lines.setTextOption(like.defaultTextOption());
    const qreal lineWidth = textWidth - 2 * like.documentMargin();
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
    }
    lines.endLayout();
    if (lines.lineCount() < 3) {
        return 0;
    }
    const qsizetype length = lines.lineAt(0).textLength();
    for (int i = 1; i + 1 < lines.lineCount(); ++i) {
        if (lines.lineAt(i).textLength() != length) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::optional<LineBlocks> CutIntoLineBlocks(const QTextDocument& like, qreal textWidth,
                                            int linesInView, QStringView text) {
    if (text.size() <= kShortestCut || textWidth <= 0 ||
        like.defaultTextOption().wrapMode() == QTextOption::NoWrap ||
        !QFontInfo(like.defaultFont()).fixedPitch()) {
        return std::nullopt;
    }
    const qsizetype period = ShapePeriod(text);
    if (period == 0) {
        return std::nullopt;
    }
    // Every line then starts at a group's start, so every line looks alike.
    // A few lines are enough to see their length; the font's widest letter
    // says how many characters at least a few lines hold.
    const qreal widest = QFontMetricsF(like.defaultFont()).maxWidth();
    const auto fewLines = static_cast<qsizetype>(4 * textWidth / std::max(widest, 1.0));
    qsizetype length = UniformLineLength(
        like, textWidth, text.first(std::clamp<qsizetype>(fewLines, 64, kLongestSample)));
    if (length == 0) {
        length = UniformLineLength(like, textWidth, text.first(kLongestSample));
    }
    if (length == 0 || length % period != 0) {
        return std::nullopt;
    }
    // Blocks of a few kilobytes: few enough to build quickly, short enough
    // to lay out quickly when they come into view.
    LineBlocks blocks;
    blocks.lineLength = length;
    blocks.linesPerBlock = static_cast<int>(std::max<qsizetype>(1, kBlockLength / length));
    const qsizetype blockLength = length * blocks.linesPerBlock;
    // The editor's scroll range counts the lines that fit at the bottom from
    // the last block's layout; while all of them lie in the last block it
    // counts them as for one paragraph, so the last block holds more lines
    // than the view.
    const qsizetype lastLength =
        std::max(blockLength, length * (static_cast<qsizetype>(std::max(linesInView, 0)) + 2));
    blocks.text.reserve(text.size() + text.size() / blockLength + 1);
    qsizetype at = 0;
    for (; text.size() - at - blockLength >= lastLength; at += blockLength) {
        blocks.text += text.mid(at, blockLength);
        blocks.text += QLatin1Char('\n');
    }
    blocks.text += text.mid(at);
    return blocks;
}

void CountLines(QTextDocument* document, const LineBlocks& blocks) {
    const QTextBlock last = document->lastBlock();
    for (QTextBlock block = document->begin(); block != last; block = block.next()) {
        const qsizetype characters = block.length() - 1;
        block.setLineCount(static_cast<int>(
            std::max<qsizetype>(1, (characters + blocks.lineLength - 1) / blocks.lineLength)));
    }
    // The last line of the text may hold more characters than the others: a
    // short last word fits where a whole group would not. The last block is
    // laid out for real.
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->blockBoundingRect(last);
    emit layout->documentSizeChanged(layout->documentSize());
}

QString JoinLineBlocks(QStringView blocks) {
    QString text(blocks.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (QChar c : blocks) {
        if (c != QChar::ParagraphSeparator && c != QLatin1Char('\n')) {
            *out++ = c;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

} // namespace vcl
