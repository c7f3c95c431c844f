// How the event trace shows a window text: one log line, valid UTF-8,
// whatever bytes the text holds.
#include "vcl/vcl.h"

#include "vcl/detail/EventTrace.h"
#include "vcl/detail/Quoted.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Formats a short text with the same quoting that a window text gets in the event log.
std::string Show(const std::string& ansi) {
    return vcl::Quoted(ansi);
}

// A memo's text as the log shows it.
std::string ShowLong(const std::string& ansi) {
    // Wraps the bytes as a long-text value so the log shows its length before the quoted
    // beginning.
    return vcl::trace::LogValue(vcl::record::Value::LongText(ansi));
}

struct ShownCase {
    const char* what;
    std::string ansi; // Windows-1252 bytes
    std::string shown;
};

TEST(EventTraceText, ShowsWindowBytesAsQuotedUtf8) {
    // Each case gives Windows-1252 input and the exact UTF-8 line expected. Control bytes, and
    // codes the code page leaves undefined, appear as \x escapes. Quotes and backslashes are
    // escaped. Forty characters stay whole; with more, the text is cut after forty, and an
    // ellipsis follows the closing quote.
    const std::vector<ShownCase> cases = {
        {"empty", "", "\"\""},
        {"umlauts and sharp s", "F\xFCnf \xC4\xD6\xDC\xDF",
         "\"F\u00FCnf \u00C4\u00D6\u00DC\u00DF\""},
        {"the code page's own upper half", "\x80\x84\x99", "\"\u20AC\u201E\u2122\""},
        {"line breaks and tab", "a\r\nb\tc", "\"a\\r\\nb\\tc\""},
        {"NUL and other controls", std::string("x\0y\x1B\x7F", 5), "\"x\\x00y\\x1B\\x7F\""},
        {"codes the code page leaves undefined", "\x81\x8D\x8F\x90\x9D",
         "\"\\x81\\x8D\\x8F\\x90\\x9D\""},
        {"quotes and backslashes", "say \"\\\"", "\"say \\\"\\\\\\\"\""},
        {"forty characters stay whole", std::string(40, 'A'), '"' + std::string(40, 'A') + '"'},
        {"more are cut", std::string(39, 'A') + "\xE4Z",
         '"' + std::string(39, 'A') + "\u00E4\"\u2026"},
    };
    for (const ShownCase& c : cases) {
        EXPECT_EQ(Show(c.ansi), c.shown) << c.what;
    }
}

TEST(EventTraceText, MemoTextShowsItsLengthAndBeginning) {
    // A count of one uses the singular "char".
    EXPECT_EQ(ShowLong(""), "0 chars \"\"");
    EXPECT_EQ(ShowLong("A"), "1 char \"A\"");
    const std::string megabyte(1 << 20, 'X');
    // 1 << 20 is 1048576 characters, reported in full, while only the first 40 are quoted.
    EXPECT_EQ(ShowLong(megabyte), "1048576 chars \"" + std::string(40, 'X') + "\"\u2026");
}

TEST(EventTraceText, EveryByteGivesOneLineOfValidUtf8) {
    // Runs all 256 byte values through the log in blocks of 40, starting at 0, 40, ..., 240; the
    // last block holds only 16. Each block must decode as UTF-8 without error and hold no control
    // character, so line breaks are escaped and each text stays on one log line.
    for (int start = 0; start < 256; start += 40) {
        std::string ansi;
        for (int b = start; b < start + 40 && b < 256; ++b) {
            ansi += static_cast<char>(b);
        }
        const std::string shown = ShowLong(ansi);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(QByteArray::fromStdString(shown));
        EXPECT_FALSE(decoder.hasError()) << "bytes from " << start;
        for (QChar c : decoded) {
            EXPECT_FALSE(c.category() == QChar::Other_Control) << "bytes from " << start;
        }
    }
}

// Outside a handler nothing is recorded, even with the category on, and a
// setter's own error still reaches its caller while a handler is traced.
TEST(EventTraceText, SettersKeepTheirBehaviourUnderTheTrace) {
    std::vector<std::string> lines;
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; this
    // static pointer is how it reaches the local vector.
    static std::vector<std::string>* sink = nullptr;
    sink = &lines;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
            if (context.category != nullptr && std::string(context.category) == "quendrel.events") {
                sink->push_back(m.toStdString());
            }
        });
    // Turns on debug output for the event category so that anything the trace writes would show
    // up.
    QLoggingCategory::setFilterRules(QStringLiteral("quendrel.events.debug=true"));

    TForm form;
    auto* grid = form.Create<TStringGrid>(&form, "StringGrid1");
    grid->SetCells(1, 1, "A");
    // Outside a handler's run nothing is logged, even though the category is on.
    EXPECT_TRUE(lines.empty());
    {
        vcl::record::Event creation;
        creation.form = "TForm1";
        creation.control = "Form1";
        creation.event = "OnCreate";
        creation.kind = vcl::record::EventKind::Creation;
        creation.handler = "FormCreate";
        // While this scope lives, the trace treats the code as running inside FormCreate. It logs
        // the event line first, then each change a setter makes.
        const vcl::record::RunScope run(creation);
        // The out-of-range setter still throws to its caller and leaves no log line.
        EXPECT_THROW(grid->SetCells(99, 1, "B"), std::out_of_range);
        grid->SetCells(1, 1, "B");
    }
    // After the scope closes, the change to "C" is not logged.
    grid->SetCells(1, 1, "C");

    // Clears the filter rules and puts the previous handler back before checking, so later tests
    // see the logging they had.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Form1.OnCreate -> TForm1::FormCreate",
                                               "StringGrid1.Cells[1, 1]: \"A\" -> \"B\""}));
}

} // namespace
