/*
 * Tests the two conversions between code-page bytes and QString. AnsiToQString gives each byte one
 * UTF-16 unit, and QStringToAnsi maps back, writing one '?' for each code point the page cannot
 * hold and CRLF for each line break. The cases cover a full byte round trip, a table of single
 * bytes, unmappable input including broken surrogates, each line-break form and embedded NUL. A
 * final test checks that each case converts the same at any offset in a long text.
 */
#include "vcl/detail/AnsiText.h"

#include <gtest/gtest.h>

using vcl::AnsiToQString;
using vcl::QStringToAnsi;

namespace {

// CR and LF are left out because QStringToAnsi rewrites each lone one as CRLF, so they would not
// round-trip. Each of the other 254 bytes must give exactly one unit and come back unchanged.
TEST(AnsiText, EveryByteButTheLineBreaksComesBackUnchanged) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            all += static_cast<char>(byte);
        }
    }
    const QString shown = AnsiToQString(all);
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(all.size()));
    EXPECT_EQ(QStringToAnsi(shown), all);
}

TEST(AnsiText, BytesBecomeTheirCodePoints) {
    // Covers both ends of the page and the 0x80–0x9F range, where some bytes take a code point
    // other than their own value (0x80, 0x8A, 0x99, 0x9F) and others keep it (0x81, 0x8D, 0x8F,
    // 0x90, 0x9D).
    const struct {
        unsigned char byte;
        char16_t codePoint;
    } cases[] = {
        {0x00, 0x0000}, {'A', u'A'},    {0x7F, 0x007F}, {0x80, 0x20AC},
        {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xC4, 0x00C4}, {0xDF, 0x00DF}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        const QString shown = AnsiToQString(std::string(1, static_cast<char>(c.byte)));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.at(0).unicode(), c.codePoint) << "byte " << int(c.byte);
    }
}

TEST(AnsiText, CodePointsOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // A surrogate pair is one code point, so the emoji gives one '?', while each unpaired or
    // misordered surrogate gives a '?' of its own. U+0080 gives '?' although its value fits a
    // byte, because byte 0x80 maps to a different code point.
    const struct {
        QString text;
        std::string expected;
    } cases[] = {
        {QString::fromUtf16(u"a\U0001F600b"), "a?b"},      // emoji: one code point, two units
        {QString::fromUtf16(u"\u4E2D\u6587"), "??"},       // CJK
        {QString::fromUtf16(u"x\u200Fy\u202Ez"), "x?y?z"}, // direction marks
        {QString(QChar(0xD800)), "?"},                     // lone high surrogate
        {QString(QChar(0xDC00)) + QLatin1Char('a'), "?a"}, // lone low surrogate
        {QString(QChar(0xDC00)) + QChar(0xD800), "??"},    // the pair in the wrong order
        {QString(QChar(0xD800)) + QChar(0xD800) + QLatin1Char('b'), "??b"},
        {QString(QChar(0x0080)), "?"}, // a C1 control whose byte means something else
        {QString(QChar(0xFFFD)), "?"},
        {QString::fromUtf16(u"\u20AC\u2122\u0178"), "\x80\x99\x9F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QStringToAnsi(c.text), c.expected) << c.text.toStdString();
    }
}

// LF, CR, CRLF, U+2028 and U+2029 each count as one break. "\r\r\n" is a lone CR followed by a
// CRLF, so it gives two breaks, as does "\n\r".
TEST(AnsiText, EveryLineBreakBecomesCrLf) {
    const struct {
        QString text;
        std::string expected;
    } cases[] = {
        {QString::fromUtf16(u"a\nb"), "a\r\nb"},     {QString::fromUtf16(u"a\rb"), "a\r\nb"},
        {QString::fromUtf16(u"a\r\nb"), "a\r\nb"},   {QString::fromUtf16(u"a\u2028b"), "a\r\nb"},
        {QString::fromUtf16(u"a\u2029b"), "a\r\nb"}, {QString::fromUtf16(u"\n\r"), "\r\n\r\n"},
        {QString::fromUtf16(u"\r\r\n"), "\r\n\r\n"}, {QString::fromUtf16(u"\r"), "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QStringToAnsi(c.text), c.expected);
    }
}

TEST(AnsiText, NulIsACharacterLikeAnyOther) {
    // The length is passed to the constructor because a C string would end at the first NUL.
    const std::string text("a\0b\0", 4);
    const QString shown = AnsiToQString(text);
    EXPECT_EQ(shown.size(), 4);
    EXPECT_EQ(QStringToAnsi(shown), text);
}

// Long texts are converted many characters at a time: each special
// character comes out the same at every place in a long plain text, at the
// start, the end and across the steps.
TEST(AnsiText, ACharacterConvertsTheSameWhereverItStandsInALongText) {
    const struct {
        std::u16string unicode;
        std::string ansi;
    } toAnsi[] = {
        {u"\r\n", "\r\n"},
        {u"\r", "\r\n"},
        {u"\n", "\r\n"},
        {u"\u2029", "\r\n"},
        {u"\u00E4", "\xE4"},
        {u"\u20AC", "\x80"},
        {u"\U0001F600", "?"},
        {u"\xD800", "?"},
        {u"a\u0308", "\xE4"},
        {u"\u0080", "?"},
        {std::u16string(1, u'\0'), std::string(1, '\0')},
    };
    const struct {
        char byte;
        char16_t unit;
    } toUnicode[] = {
        {'\x80', 0x20AC}, {'\x9F', 0x0178}, {'\xA0', 0x00A0}, {'\xE4', 0x00E4}, {'\x7F', 0x7F}};
    // before runs from 0 to 33 and after takes 0, 1, 7 and 16, so each character is tried at 34
    // offsets with several tail lengths, including none at all.
    for (std::size_t before = 0; before < 34; ++before) {
        for (std::size_t after :
             {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{16}}) {
            const std::u16string plainBefore(before, u'x');
            const std::u16string plainAfter(after, u'y');
            for (const auto& c : toAnsi) {
                const std::u16string text = plainBefore + c.unicode + plainAfter;
                EXPECT_EQ(QStringToAnsi(QString::fromStdU16String(text)),
                          std::string(before, 'x') + c.ansi + std::string(after, 'y'))
                    << before << " " << after;
            }
            for (const auto& c : toUnicode) {
                const std::string bytes =
                    std::string(before, 'x') + c.byte + std::string(after, 'y');
                EXPECT_EQ(AnsiToQString(bytes),
                          QString::fromStdU16String(plainBefore + c.unit + plainAfter))
                    << before << " " << after;
            }
        }
    }
}

} // namespace
