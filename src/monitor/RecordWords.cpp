/*
 * Turns the event record's runs, rows and values into German lines for the monitor's list and the
 * screen reader. A run's title is built from words for what set it off, plus the form and handler
 * when one ran. A refused run gets a sentence naming the refusing control and the cause. Rows and
 * their before and after values are worded line by line, captions are framed in German quotes, and
 * counts are grouped.
 */
#include "monitor/RecordWords.h"

#include "vcl/GermanNumbers.h"
#include "vcl/detail/AnsiText.h"
#include "vcl/detail/FramedBox.h"
#include "vcl/detail/Quoted.h"

#include <string>

namespace monitor {
namespace {

using vcl::record::EventKind;
using vcl::record::Refusal;
using vcl::record::RowKind;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A caption or an item as the user reads it, in German quotes.
QString InGermanQuotes(const std::string& ansi) {
    return QStringLiteral("\u201E") + vcl::WithoutMnemonic(vcl::AnsiToQString(ansi)) +
           QStringLiteral("\u201C");
}

QString Grouped(std::uint64_t number) {
    return Utf8(vcl::GroupedDecimal(number));
}

} // namespace

// Each event kind has its own pattern, and a kind outside the switch falls back to the bare
// control name. For a Choice with an empty subject, the quotes are left out: "RadioGroup1:
// gewählt", with two spaces.
QString EventWords(const vcl::record::Run& run) {
    const QString control = Utf8(run.control);
    switch (run.kind) {
    case EventKind::Click:
        return QStringLiteral("Klick auf ") + control + QLatin1Char(' ') +
               InGermanQuotes(run.subject);
    case EventKind::ArrowUp:
        return control + QStringLiteral(": Pfeil nach oben");
    case EventKind::ArrowDown:
        return control + QStringLiteral(": Pfeil nach unten");
    case EventKind::Choice:
        return control + QStringLiteral(": ") +
               (run.subject.empty() ? QString() : InGermanQuotes(run.subject)) +
               QStringLiteral(" gew\u00E4hlt");
    case EventKind::Creation:
        return control + QStringLiteral(" wird erzeugt");
    case EventKind::Painting:
        return control + QStringLiteral(" wird gezeichnet");
    case EventKind::Edit:
        return Utf8(run.subject); // the monitor's own words for its change
    }
    return control;
}

// Refused runs and monitor edits get only the event words; the others add " → Form.Handler".
QString TitleOf(const vcl::record::Run& run) {
    if (!run.ran || run.kind == EventKind::Edit) {
        return EventWords(run);
    }
    return EventWords(run) + QStringLiteral(" \u2192 ") + Utf8(run.form) + QLatin1Char('.') +
           Utf8(run.handler);
}

// Refusal::None breaks out of the switch and returns an empty string. Each other refusal names its
// cause, and all but NoHandler add the note that no handler was called.
QString ReasonOf(const vcl::record::Run& run) {
    const QString by = Utf8(run.refusedBy);
    const QString notCalled = QStringLiteral(" \u2013 kein Handler aufgerufen");
    switch (run.refusal) {
    case Refusal::None:
        break;
    case Refusal::NoWindow:
        return by + QStringLiteral(" hat kein Fenster") + notCalled;
    case Refusal::Disabled:
        return by + QStringLiteral(" ist deaktiviert") + notCalled;
    case Refusal::Invisible:
        return by + QStringLiteral(" ist unsichtbar") + notCalled;
    case Refusal::WindowHidden:
        return QStringLiteral("das Fenster ") + by + QStringLiteral(" ist nicht zu sehen") +
               notCalled;
    case Refusal::NoHandler:
        return QStringLiteral("kein Handler zugewiesen");
    case Refusal::AlreadyChosen:
        return InGermanQuotes(run.subject) + QStringLiteral(" ist schon gew\u00E4hlt") + notCalled;
    // The position fills %1: UpDown1 at 10 gives "UpDown1 steht schon am oberen Ende (10) – kein
    // Handler aufgerufen".
    case Refusal::AtUpperEnd:
        return by + QStringLiteral(" steht schon am oberen Ende (%1)").arg(run.position) +
               notCalled;
    case Refusal::AtLowerEnd:
        return by + QStringLiteral(" steht schon am unteren Ende (%1)").arg(run.position) +
               notCalled;
    case Refusal::Dropped:
        return QStringLiteral("in der Vorhersage abgebrochen") + notCalled;
    }
    return {};
}

// Any nonzero Whole counts as true. Text and LongText are both quoted through vcl::Quoted from
// their head and cut flag, and LongText puts the grouped full length in front, e.g. length 9 gives
// "9 Zeichen …".
QString ValueText(const vcl::record::Value& value) {
    switch (value.Kind()) {
    case vcl::record::ValueKind::Flag:
        return value.Whole() != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case vcl::record::ValueKind::Number:
        return QString::number(value.Whole());
    case vcl::record::ValueKind::Text:
        return Utf8(vcl::Quoted(value.Head(), value.Cut()));
    case vcl::record::ValueKind::LongText:
        return Grouped(value.Length()) + QStringLiteral(" Zeichen ") +
               Utf8(vcl::Quoted(value.Head(), value.Cut()));
    }
    return {};
}

QString RowText(const vcl::record::Row& row) {
    switch (row.kind) {
    // A change row reads as owner.property, a colon, then the before and after values joined by an
    // arrow.
    case RowKind::Change:
        return Utf8(row.owner) + QLatin1Char('.') + Utf8(row.property) + QStringLiteral(": ") +
               ValueText(row.before) + QStringLiteral(" \u2192 ") + ValueText(row.after);
    case RowKind::MessageBox:
        return QStringLiteral("Meldung \u201E") + vcl::AnsiToQString(row.caption) +
               QStringLiteral("\u201C: \u201E") + vcl::AnsiToQString(row.message) +
               QStringLiteral("\u201C \u2013 der Handler wartet, bis sie geschlossen wird");
    case RowKind::Pass:
        return QStringLiteral("Durchgang ") + Grouped(row.count);
    case RowKind::PassesLeftOut:
        // A count of exactly 1 takes the singular; every other count, 0 included, takes the
        // plural.
        return QStringLiteral("\u2026 ") + Grouped(row.count) +
               (row.count == 1 ? QStringLiteral(" weiterer Durchgang")
                               : QStringLiteral(" weitere Durchg\u00E4nge")) +
               QStringLiteral(" nicht einzeln aufgef\u00FChrt \u2026");
    case RowKind::End:
        return QStringLiteral("Handler beendet \u2013 erst jetzt wird das Fenster neu gezeichnet "
                              "und das n\u00E4chste Ereignis bearbeitet");
    }
    return {};
}

// 1 is worded on its own; 0 gives "0 Änderungen".
QString ChangesText(std::size_t changes) {
    return changes == 1 ? QStringLiteral("1 \u00C4nderung")
                        : Grouped(changes) + QStringLiteral(" \u00C4nderungen");
}

} // namespace monitor
