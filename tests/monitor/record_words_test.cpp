// The record's runs and rows in the monitor's German words: every kind of
// event, every reason none reached its handler, every kind of row, with the
// quoting, the mnemonic and the German numbers of long texts and counts.
#include "monitor/RecordWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace montest {
namespace {

using vcl::record::EventKind;
using vcl::record::Refusal;
using vcl::record::Row;
using vcl::record::RowKind;
using RecordRun = vcl::record::Run;
using vcl::record::Value;

// MadeRun sets the form to TForm1 because a title that has run joins the form and the handler as
// "TForm1.<handler>". The handler and ran stay at their defaults, which the first title check
// reads as not yet run.
RecordRun MadeRun(EventKind kind, std::string control, std::string subject = {}) {
    RecordRun run;
    run.form = "TForm1";
    run.control = std::move(control);
    run.kind = kind;
    run.subject = std::move(subject);
    return run;
}

TEST(RecordWords, EachEventIsTitledInWordsWithItsHandler) {
    struct Case {
        RecordRun run;
        const char* title;
    };
    // The subjects show the mnemonic rules: a single '&' is dropped ("&Bereinigen" becomes
    // "Bereinigen") and "&&" becomes one literal '&'. The byte 0xFC comes out as ü. Only Click and
    // Choice quote their subject; the other kinds name just the control.
    std::vector<Case> cases = {
        {MadeRun(EventKind::Click, "BitBtn3", "&Bereinigen"),
         "Klick auf BitBtn3 \u201EBereinigen\u201C"},
        {MadeRun(EventKind::Click, "BitBtn4", "F\xFCnfer && Block"),
         "Klick auf BitBtn4 \u201EF\u00FCnfer & Block\u201C"},
        {MadeRun(EventKind::ArrowUp, "UpDown1"), "UpDown1: Pfeil nach oben"},
        {MadeRun(EventKind::ArrowDown, "UpDown1"), "UpDown1: Pfeil nach unten"},
        {MadeRun(EventKind::Choice, "RadioGroup1", "&Decrypt"),
         "RadioGroup1: \u201EDecrypt\u201C gew\u00E4hlt"},
        {MadeRun(EventKind::Creation, "Form1"), "Form1 wird erzeugt"},
        {MadeRun(EventKind::Painting, "PaintBox1"), "PaintBox1 wird gezeichnet"},
    };
    // The loop takes each case by non-const reference because it sets ran and handler on each run
    // before the second title check.
    for (Case& c : cases) {
        EXPECT_EQ(monitor::TitleOf(c.run).toStdString(), c.title);
        c.run.ran = true;
        c.run.handler = "Handler1";
        // Once ran is true, " → TForm1.Handler1" is appended to the unchanged title, and the run
        // must then give no reason.
        EXPECT_EQ(monitor::TitleOf(c.run).toStdString(),
                  std::string(c.title) + " \u2192 TForm1.Handler1");
        EXPECT_TRUE(monitor::ReasonOf(c.run).isEmpty());
    }
}

TEST(RecordWords, EachRefusalSaysWhyNoHandlerRan) {
    struct Case {
        Refusal refusal;
        const char* by;
        int position;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {Refusal::NoWindow, "BitBtn2", 0, "BitBtn2 hat kein Fenster"},
        {Refusal::Disabled, "BitBtn2", 0, "BitBtn2 ist deaktiviert"},
        {Refusal::Invisible, "GroupBox1", 0, "GroupBox1 ist unsichtbar"},
        {Refusal::WindowHidden, "Form2", 0, "das Fenster Form2 ist nicht zu sehen"},
        {Refusal::AlreadyChosen, "RadioGroup1", 0, "\u201EDecrypt\u201C ist schon gew\u00E4hlt"},
        {Refusal::AtUpperEnd, "UpDown1", 90, "UpDown1 steht schon am oberen Ende (90)"},
        {Refusal::AtLowerEnd, "UpDown1", 66, "UpDown1 steht schon am unteren Ende (66)"},
    };
    // Every case uses the same Choice run on RadioGroup1 with "&Decrypt", so only refusedBy and
    // position differ. AlreadyChosen quotes the subject without its '&'. The two end refusals
    // print the position, such as 90 or 66, in parentheses.
    for (const Case& c : cases) {
        RecordRun run = MadeRun(EventKind::Choice, "RadioGroup1", "&Decrypt");
        run.refusal = c.refusal;
        run.refusedBy = c.by;
        run.position = c.position;
        EXPECT_EQ(monitor::ReasonOf(run).toStdString(),
                  std::string(c.reason) + " \u2013 kein Handler aufgerufen");
    }
    // NoHandler is the one refusal without the " – kein Handler aufgerufen" suffix, since no
    // handler was assigned at all.
    RecordRun unbound = MadeRun(EventKind::Click, "BitBtn1", "OK");
    unbound.refusal = Refusal::NoHandler;
    EXPECT_EQ(monitor::ReasonOf(unbound).toStdString(), "kein Handler zugewiesen");
}

// Change leaves kind at its default, which RowText writes as "owner.property: before → after".
Row Change(std::string owner, std::string property, Value before, Value after) {
    Row row;
    row.owner = std::move(owner);
    row.property = std::move(property);
    row.before = before;
    row.after = after;
    return row;
}

Row Counted(RowKind kind, std::uint64_t count) {
    Row row;
    row.kind = kind;
    row.count = count;
    return row;
}

TEST(RecordWords, EachRowIsOneLineInGerman) {
    Row box;
    box.kind = RowKind::MessageBox;
    box.caption = "Achtung";
    box.message = "Gr\xF6\xDF"
                  "er als 2.147.483.647!";
    Row end;
    end.kind = RowKind::End;
    struct Case {
        Row row;
        std::string text;
    };
    // Text values are quoted with \r, \n and " escaped, the byte 0x80 shown as €, and cut to 40
    // characters with "…" after the closing quote, so 41 x's show as 40. LongText adds a count
    // with German thousands dots: 1234 gives "1.234 Zeichen".
    const std::vector<Case> cases = {
        {Change("BitBtn2", "Enabled", Value::Flag(false), Value::Flag(true)),
         "BitBtn2.Enabled: false \u2192 true"},
        {Change("UpDown1", "Position", Value::Number(66), Value::Number(1066)),
         "UpDown1.Position: 66 \u2192 1066"},
        {Change("Edit1", "Text", Value::Text("a\r\n\"b\"\x80"), Value::Text(std::string(41, 'x'))),
         "Edit1.Text: \"a\\r\\n\\\"b\\\"\u20AC\" \u2192 \"" + std::string(40, 'x') + "\"\u2026"},
        {Change("Memo2", "Text", Value::LongText(""), Value::LongText(std::string(1234, 'A'))),
         "Memo2.Text: 0 Zeichen \"\" \u2192 1.234 Zeichen \"" + std::string(40, 'A') + "\"\u2026"},
        {box, "Meldung \u201E"
              "Achtung\u201C: \u201EGr\u00F6\u00DF"
              "er als 2.147.483.647!\u201C \u2013 der Handler wartet, bis sie geschlossen wird"},
        {Counted(RowKind::Pass, 1000), "Durchgang 1.000"},
        {Counted(RowKind::PassesLeftOut, 1),
         "\u2026 1 weiterer Durchgang nicht einzeln aufgef\u00FChrt \u2026"},
        {Counted(RowKind::PassesLeftOut, 9899),
         "\u2026 9.899 weitere Durchg\u00E4nge nicht einzeln aufgef\u00FChrt \u2026"},
        {end, "Handler beendet \u2013 erst jetzt wird das Fenster neu gezeichnet und das "
              "n\u00E4chste Ereignis bearbeitet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monitor::RowText(c.row).toStdString(), c.text);
    }
    // ChangesText is singular for 1 and plural with thousands dots otherwise: 1500 gives "1.500
    // Änderungen".
    EXPECT_EQ(monitor::ChangesText(1).toStdString(), "1 \u00C4nderung");
    EXPECT_EQ(monitor::ChangesText(1500).toStdString(), "1.500 \u00C4nderungen");
}

} // namespace
} // namespace montest
