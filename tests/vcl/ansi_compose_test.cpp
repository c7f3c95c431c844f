// Text from the widget is composed before it is mapped to the code page, so
// a letter written as base plus combining mark is the code page's letter.
#include "vcl/detail/AnsiText.h"

#include <gtest/gtest.h>

using vcl::QStringToAnsi;

namespace {

TEST(AnsiCompose, CombiningMarksJoinTheirLetter) {
    const struct {
        const char16_t* widget;
        const char* bytes;
    } cases[] = {
        {u"A\u0308pfel", "\xC4pfel"},
        {u"\u00C4pfel", "\xC4pfel"},
        {u"Stra\u00DFe, cafe\u0301", "Stra\xDF"
                                     "e, caf\xE9"},
        {u"o\u0308u\u0308", "\xF6\xFC"},
        {u"q\u0308", "q?"},   // no composed form: the mark is foreign
        {u"\u0308", "?"},     // a mark on nothing
        {u"\u212B", "\xC5"},  // the angstrom sign is the letter
        {u"\U0001F600", "?"}, // still one '?' for an emoji
        {u"a\r\nb\u2029c", "a\r\nb\r\nc"},
    };
    for (const auto& c : cases) {
        const QString widget = QString::fromUtf16(c.widget);
        EXPECT_EQ(QStringToAnsi(widget), c.bytes) << widget.toStdString();
    }
}

} // namespace
