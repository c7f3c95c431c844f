// The event record's runs and rows in German words, as the monitor lists
// them and a screen reader hears them. The record itself words nothing;
// texts are quoted by the one rule of vcl/detail/Quoted.h.
#pragma once

#include "vcl/EventRecord.h"

#include <QString>
#include <cstdint>

namespace monitor {

// What set the run off: "Klick auf BitBtn3 „Bereinigen“", "UpDown1: Pfeil
// nach oben", "Form1 wird erzeugt".
QString EventWords(const vcl::record::Run& run);
// The entry's title: the event, and for a run that reached its handler the
// handler: "Klick auf BitBtn3 „Bereinigen“ → TForm1.BitBtn3Click".
QString TitleOf(const vcl::record::Run& run);
// Why no handler ran: "BitBtn2 ist deaktiviert – kein Handler aufgerufen";
// empty for a run that reached its handler.
QString ReasonOf(const vcl::record::Run& run);
// A row on one line:
//   Memo2.Text: 0 Zeichen "" → 9 Zeichen "HALLOWELT"
//   Durchgang 3
//   … 9.899 weitere Durchgänge nicht einzeln aufgeführt …
//   Meldung „Warnung“: „…“ – der Handler wartet, bis sie geschlossen wird
//   Handler beendet – erst jetzt wird das Fenster neu gezeichnet und das
//   nächste Ereignis bearbeitet
QString RowText(const vcl::record::Row& row);
// A value: true, 42, "Hallo", a memo's text as 9 Zeichen "HALLOWELT".
QString ValueText(const vcl::record::Value& value);
// "1 Änderung", "5 Änderungen".
QString ChangesText(std::size_t changes);

} // namespace monitor
