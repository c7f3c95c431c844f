// Whatever lands in the input memo, cleaning and shifting react sensibly and
// the window never falls over.
#include "common/same_text.h"
#include "cp1252.h"
#include "literal_clean.h"
#include "window_fixture.h"
#include "window_model.h"

#include <optional>

namespace wintest {
namespace {

struct Paste {
    const char* name;
    QString text;
    std::optional<std::string> memo1; // as a window text, where it is certain
};

QString EveryByte() {
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return DecodeCp1252(bytes);
}

QString WithNul() {
    QString text = "ab";
    text += QChar(0);
    text += "cd";
    return text;
}

QString LoneSurrogates() {
    QString text = "a";
    text += QChar(0xD800);
    text += "b";
    text += QChar(0xDC00);
    return text;
}

void PrintTo(const Paste& value, std::ostream* out) {
    *out << value.name;
}

class PastedInput : public WindowTest, public ::testing::WithParamInterface<Paste> {};

// The memo's text is what its widget shows, in the code page; cleaning works
// on exactly that and the shift on exactly what cleaning left.
TEST_P(PastedInput, IsCleanedAndShiftedAsShown) {
    PasteReplacingAll(Form1->Memo1, GetParam().text);
    Settle();
    const std::string memo1 = Form1->Memo1->Text();
    EXPECT_EQ(memo1, MemoShown(Form1->Memo1));
    if (GetParam().memo1) {
        EXPECT_EQ(memo1, *GetParam().memo1);
    }
    const oracle::LiteralRun expected = oracle::LiteralClean(memo1, false);
    const auto boxes = RunClosingBoxes([] { Click(Form1->BitBtn3); });
    Settle();
    EXPECT_EQ(InputText, memo1);
    EXPECT_EQ(InputLength, static_cast<std::int32_t>(memo1.size()));
    EXPECT_EQ(CleanText, expected.text);
    EXPECT_EQ(CleanLength, expected.cleanLength);
    EXPECT_EQ(Form1->StatusBar1->Panels(5).Text(), std::to_string(memo1.size()));
    EXPECT_EQ(boxes.size(), expected.text.empty() ? 1u : 0u);
    if (!expected.text.empty()) {
        EXPECT_EQ(MemoShown(Form1->Memo2), expected.text);
    }
    EXPECT_TRUE(RunClosingBoxes([] { Click(Form1->BitBtn2); }).empty());
    Settle();
    EXPECT_EQ(OutputText.size(), expected.text.size());
    EXPECT_EQ(OutputText.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_EQ(MemoShown(Form1->Memo3), OutputText);
}

INSTANTIATE_TEST_SUITE_P(
    Window, PastedInput,
    ::testing::Values(Paste{"Nul", WithNul(), std::nullopt},
                      Paste{"LoneSurrogates", LoneSurrogates(), "a?b?"},
                      Paste{"RightToLeftMarks", "\u200Fabc\u200E", "?abc?"},
                      Paste{"Emoji", QString::fromUtf8("Ritter \xF0\x9F\x97\xA1 7"), "Ritter ? 7"},
                      Paste{"EveryByte", EveryByte(), std::nullopt},
                      Paste{"OnlyPunctuation", "\u201E...!\u201C", "\x84...!\x93"},
                      Paste{"CarriageReturnsAndSeparators", "a\r\nb\rc\u2028d\u2029e",
                            std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Every printable character of the code page survives the trip into the memo
// and back unchanged.
TEST_F(WindowTest, EveryPrintableByteRoundTripsThroughTheMemo) {
    // Left out: DEL and the five codes the code page does not define, which
    // reach the widget as control characters.
    const std::string_view controls("\x7F\x81\x8D\x8F\x90\x9D");
    std::string printable;
    for (int b = 0x20; b < 0x100; ++b) {
        if (controls.find(static_cast<char>(b)) == std::string_view::npos) {
            printable += static_cast<char>(b);
        }
    }
    PasteReplacingAll(Form1->Memo1, DecodeCp1252(printable));
    Settle();
    EXPECT_EQ(Form1->Memo1->Text(), printable);
}

// A paste of a few hundred kilobytes goes through the whole road.
TEST_F(WindowTest, HugePasteGoesThroughTheRoad) {
    const std::string unit = "\xC4pfel 12! stra\xDF"
                             "e, caf\xE9.\r\n";
    const std::string cleanUnit = oracle::LiteralClean(unit, false).text;
    const int repeats = SlowBuild() ? 5000 : 20000;
    std::string input, clean;
    for (int i = 0; i < repeats; ++i) {
        input += unit;
        clean += cleanUnit;
    }
    input.resize(input.size() - 2); // no break after the last line
    PasteReplacingAll(Form1->Memo1, DecodeCp1252(input));
    Settle();
    ASSERT_EQ(Form1->Memo1->Text().size(), input.size());
    Click(Form1->BitBtn3);
    Settle();
    EXPECT_EQ(CleanText, clean);
    EXPECT_EQ(Form1->Edit4->Text(), std::to_string(clean.size()));
    EXPECT_EQ(Form1->Edit3->Text(), std::to_string(input.size()));
    EXPECT_EQ(MemoShown(Form1->Memo2), clean);
    Click(Form1->BitBtn2);
    Click(Form1->BitBtn7);
    Settle();
    // Key B: every letter one on, Z to A.
    std::string shifted = clean;
    for (char& c : shifted) {
        c = static_cast<char>('A' + (c - 'A' + 1) % 26);
    }
    EXPECT_TRUE(SameText(OutputText, shifted));
    EXPECT_TRUE(SameText(MemoShown(Form1->Memo3), InFives(shifted)));
}

} // namespace
} // namespace wintest
