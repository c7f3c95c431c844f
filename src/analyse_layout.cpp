// The designer's file of the analysis window: one row per control, and the
// names by which the rows reach TForm2's fields and handlers. Parents come
// before their children.
#include "analyse_layout.h"

#include "analyse.h"

namespace {

// The verdict field's font, bold and navy. Members not named here keep TFont's defaults, and
// designated initializers must follow the order in which TFont declares its members.
const TFont VerdictFont{.Name = "MS Sans Serif", .Height = 13, .Bold = true, .Color = clNavy};
// A fixed-pitch face for StringGrid2, so each letter of the decrypted starts takes the same width
// from row to row.
const TFont KeyTableFont{.Name = "Courier New", .Height = 12};

// clang-format off
const std::vector<TControlLayout> Controls = {
    {.name = "GroupBox1", .kind = "TGroupBox", .parent = "Form2", .left = 8, .top = 8, .width = 884, .height = 144, .caption = "Text", .tabOrder = 0},
    {.name = "Memo1", .kind = "TMemo", .parent = "GroupBox1", .left = 8, .top = 20, .width = 600, .height = 116, .caption = "", .properties = {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Text zur Analyse"}}, .tabOrder = 0},
    {.name = "BitBtn1", .kind = "TBitBtn", .parent = "GroupBox1", .left = 616, .top = 20, .width = 260, .height = 25, .caption = "&Ausgabetext \xFC" "bernehmen", .properties = {{"AccessibleDescription", "Holt den Ausgabetext des Hauptfensters und analysiert ihn"}}, .onClick = "BitBtn1Click", .tabOrder = 1},
    {.name = "BitBtn2", .kind = "TBitBtn", .parent = "GroupBox1", .left = 616, .top = 52, .width = 260, .height = 25, .caption = "A&nalysieren", .properties = {{"Kind", "bkOK"}, {"AccessibleDescription", "Analysiert den Text im Feld links"}}, .onClick = "BitBtn2Click", .tabOrder = 2},
    {.name = "StaticText1", .kind = "TStaticText", .parent = "GroupBox1", .left = 616, .top = 88, .width = 150, .height = 17, .caption = "Buchstaben (bereinigt):", .tabOrder = 3},
    {.name = "Edit3", .kind = "TEdit", .parent = "GroupBox1", .left = 776, .top = 84, .width = 100, .height = 24, .caption = "?", .properties = {{"ReadOnly", "true"}, {"AccessibleName", "Buchstaben (bereinigt)"}}, .tabOrder = 4},
    {.name = "BitBtn3", .kind = "TBitBtn", .parent = "GroupBox1", .left = 616, .top = 112, .width = 260, .height = 25, .properties = {{"Kind", "bkClose"}}, .tabOrder = 5},
    {.name = "GroupBox2", .kind = "TGroupBox", .parent = "Form2", .left = 8, .top = 160, .width = 560, .height = 300, .caption = "Buchstabenh\xE4ufigkeit", .tabOrder = 1},
    {.name = "PaintBox1", .kind = "TPaintBox", .parent = "GroupBox2", .left = 8, .top = 20, .width = 544, .height = 272, .color = clWhite, .properties = {{"AccessibleName", "Balkendiagramm der Buchstabenh\xE4ufigkeit"}, {"AccessibleDescription", "Dieselben Zahlen stehen in der Tabelle daneben."}}, .tabOrder = 0, .onPaint = "PaintBox1Paint"},
    {.name = "StringGrid1", .kind = "TStringGrid", .parent = "Form2", .left = 576, .top = 168, .width = 316, .height = 292, .properties = {{"ColCount", "4"}, {"RowCount", "27"}, {"FixedCols", "1"}, {"FixedRows", "1"}, {"DefaultColWidth", "72"}, {"DefaultRowHeight", "18"}, {"ColWidths", "64"}, {"Rows[0]", "Buchstabe\nAnzahl\nAnteil\nDeutsch"}, {"ScrollBars", "ssVertical"}, {"AccessibleName", "Buchstabenh\xE4ufigkeit als Tabelle"}}, .tabOrder = 2},
    {.name = "GroupBox3", .kind = "TGroupBox", .parent = "Form2", .left = 8, .top = 468, .width = 884, .height = 164, .caption = "Alle Schl\xFCssel", .tabOrder = 3},
    {.name = "Edit1", .kind = "TEdit", .parent = "GroupBox3", .left = 8, .top = 24, .width = 320, .height = 28, .caption = "Vermuteter Schl\xFCssel: ?", .font = VerdictFont, .properties = {{"ReadOnly", "true"}, {"AccessibleName", "Ergebnis der Analyse"}, {"AnnounceChanges", "true"}}, .tabOrder = 0},
    {.name = "Edit2", .kind = "TEdit", .parent = "GroupBox3", .left = 8, .top = 60, .width = 320, .height = 24, .caption = "", .properties = {{"ReadOnly", "true"}, {"AccessibleName", "Vorsprung vor dem zweitbesten Schl\xFCssel"}}, .tabOrder = 1},
    {.name = "StaticText2", .kind = "TStaticText", .parent = "GroupBox3", .left = 8, .top = 100, .width = 320, .height = 17, .caption = "Punktzahl: Summe von -log10(Anteil im Deutschen)", .tabOrder = 3},
    {.name = "StaticText3", .kind = "TStaticText", .parent = "GroupBox3", .left = 8, .top = 118, .width = 320, .height = 17, .caption = "je Buchstabe; 1 Punkt weniger: 10-mal wahrscheinlicher.", .tabOrder = 4},
    {.name = "StringGrid2", .kind = "TStringGrid", .parent = "GroupBox3", .left = 344, .top = 16, .width = 532, .height = 140, .font = KeyTableFont, .properties = {{"ColCount", "3"}, {"RowCount", "26"}, {"FixedCols", "1"}, {"FixedRows", "1"}, {"DefaultColWidth", "80"}, {"DefaultRowHeight", "18"}, {"ColWidths", "80\n320\n100"}, {"Rows[0]", "Schl\xFCssel\nEntschl\xFCsselter Anfang\nPunktzahl"}, {"ScrollBars", "ssVertical"}, {"AccessibleName", "Alle Schl\xFCssel, der beste zuerst"}}, .tabOrder = 2},
};
// clang-format on

} // namespace

// Built once, on the first call, as a function-local static; C++ makes that first initialisation
// happen exactly once even across threads. Every caller gets a reference to the same object, which
// lives until the program ends. The handler names in it and in Controls, FormCreate among them,
// are only strings. They reach code through the entries of the same name in Form2Published, so a
// renamed handler must change in both places.
const TFormLayout& Form2Layout() {
    // Members are listed in TFormLayout's declaration order, as designated initializers require.
    // Those left out keep their defaults.
    static const TFormLayout layout{
        .name = "Form2",
        .caption = "Kryptoanalyse",
        // To the right, where it covers least of the main window.
        .left = 1010,
        .top = 20,
        .clientWidth = 900,
        .clientHeight = 640,
        .color = clBtnFace,
        .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
        .onCreate = "FormCreate",
        .controls = Controls,
        // The usual first step: take over what the main window encrypted.
        .activeControl = "BitBtn1",
    };
    // The reference stays valid after return because it refers to the static, not to a temporary.
    return layout;
}

TPublished Form2Published() {
    TPublished published;
    // Entries are added by chaining calls on the one local object, which is then returned whole.
    published.Field("GroupBox1", &TForm2::GroupBox1)
        .Field("Memo1", &TForm2::Memo1)
        .Field("BitBtn1", &TForm2::BitBtn1)
        .Field("BitBtn2", &TForm2::BitBtn2)
        .Field("StaticText1", &TForm2::StaticText1)
        .Field("Edit3", &TForm2::Edit3)
        .Field("BitBtn3", &TForm2::BitBtn3)
        .Field("GroupBox2", &TForm2::GroupBox2)
        .Field("PaintBox1", &TForm2::PaintBox1)
        .Field("StringGrid1", &TForm2::StringGrid1)
        .Field("GroupBox3", &TForm2::GroupBox3)
        .Field("Edit1", &TForm2::Edit1)
        .Field("Edit2", &TForm2::Edit2)
        .Field("StaticText2", &TForm2::StaticText2)
        .Field("StaticText3", &TForm2::StaticText3)
        .Field("StringGrid2", &TForm2::StringGrid2)
        .Method("FormCreate", &TForm2::FormCreate)
        .Method("BitBtn1Click", &TForm2::BitBtn1Click)
        .Method("BitBtn2Click", &TForm2::BitBtn2Click)
        .Method("PaintBox1Paint", &TForm2::PaintBox1Paint);
    // Returned by value: each call builds a fresh table, unlike Form2Layout, which hands out one
    // shared static.
    return published;
}
