// The designer's file: the main window, one row per control, and the names
// by which the rows reach TForm1's fields and handlers. Rows are created in
// order, so a parent comes before its children and a later sibling lies on
// top of an earlier one: Edit3 belongs to the panel but sits over the first
// group box, beside its label there, so it comes last.
#include "quendrel_layout.h"

#include "quendrel.h"
#include "quendrel_texts.h"

namespace {

// Memo1's starting text, which BitBtn3Click cleans if Bereinigen is pressed before anything is
// typed; lines end in \r\n and each letter outside ASCII is written as a single-byte escape. A hex
// escape takes every hex digit that follows it, so the escape before "bermut" closes its literal
// and the word goes on in the next one: written together, the b would be read into the escape,
// giving one value too large for a char.
constexpr std::string_view SampleText = "Ein Ritter, der sein Schwert verga\xDF,\r\n"
                                        "sa\xDF traurig da und a\xDF nur Gras.\r\n"
                                        "Wer fr\xFCh die R\xFCstung gut poliert,\r\n"
                                        "wird nie vom Rost zu Fall gef\xFChrt.\r\n"
                                        "Der Knappe tr\xE4gt des Ritters Schild,\r\n"
                                        "sein Herr bleibt tapfer, stolz und mild.\r\n"
                                        "Ein Pferd, das nicht zum Turnier will,\r\n"
                                        "steht vor der Burg und bleibt ganz still.\r\n"
                                        "Geht's in die Schlacht, so gilt's  mit Mut,\r\n"
                                        "denn Z\xF6gern tut dem Helm nicht gut,\r\n"
                                        "und \xDC"
                                        "bermut kocht Ritters Blut.";

// The fonts of the layout, by what they show.
const TFont TitleFont{
    .Name = "Times New Roman", .Height = 21, .Bold = true, .Italic = true, .Color = clMaroon};
// Used by StaticText3 and StaticText4 at the panel's top right; it differs from ProgressFont only
// in its colour.
const TFont StartedFont{
    .Name = "Times New Roman", .Height = 13, .Bold = true, .Italic = true, .Color = clGreen};
// Used by StaticText5 and StaticText6, to the right of the StartedFont pair.
const TFont ProgressFont{
    .Name = "Times New Roman", .Height = 13, .Bold = true, .Italic = true, .Color = clRed};
// Used by Edit1 and Edit2, the key letter and its offset, which start as B and 1. These match
// UpDown1's start position 66: UpDown1Click treats the position as a character code, writing
// char(66) = 'B' and 66 − 'A' = 1, and UpDown1's Max of 90 gives Z and offset 25. TFont members
// left out of an initializer here keep their defaults.
const TFont KeyFont{.Name = "Courier New", .Height = 21, .Bold = true};
// Used by Edit3 and Edit4, the two lengths, which start as "?", the same text that ClearWork
// writes back as texts::Unknown.
const TFont LengthFont{.Name = "Courier New", .Height = 13, .Bold = true};
// Memo2's font, for the cleaned text.
const TFont CleanTextFont{.Name = "Courier New", .Height = 13, .Bold = true, .Color = clGreen};
// Memo3's font, for the shifted output text.
const TFont OutputTextFont{.Name = "Courier New", .Height = 13, .Bold = true, .Color = clRed};

// The handlers reach these panels by index, so the order matters: the odd entries hold values and
// the even ones their labels. Panel 1 gets ShowKeyPosition's decimal UpDown1 position (66 for the
// start key B), panel 3 the direction's caption, panel 5 InputLength, and panel 7 the clean
// length, which is set back to texts::Unknown on a switch to Decrypt. Inserting or removing an
// entry shifts these indexes, and the handlers then write into the wrong panel; none of them
// writes to panel 8.
const std::vector<TStatusPanelLayout> StatusPanels = {
    {100, "Aktueller Key"},
    {50, "A"},
    {150, "Arbeitsrichtung"},
    {100, "Encrypt"},
    {150, "L\xE4nge Eingabetext"},
    {50, "?"},
    {150, "L\xE4nge bereinigter Text"},
    {50, "?"},
    {50, ""},
};

// clang-format off
const std::vector<TControlLayout> Controls = {
    {.name = "Panel1", .kind = "TPanel", .parent = "Form1", .left = 8, .top = 8, .width = 1185, .height = 329, .tabOrder = 0},
    {.name = "StatusBar1", .kind = "TStatusBar", .parent = "Form1", .left = 0, .top = 340, .width = 1199, .height = 19, .properties = {{"Align", "alBottom"}, {"AccessibleName", "Statusleiste"}}, .panels = StatusPanels},
    {.name = "StaticText1", .kind = "TStaticText", .parent = "Panel1", .left = 24, .top = 16, .width = 383, .height = 28, .caption = "Event-Handler am Beispiel C\xC4SAR-Chiffre", .font = TitleFont, .tabOrder = 3},
    {.name = "StaticText3", .kind = "TStaticText", .parent = "Panel1", .left = 808, .top = 16, .width = 64, .height = 20, .caption = "Begonnen:", .font = StartedFont, .tabOrder = 4},
    {.name = "StaticText4", .kind = "TStaticText", .parent = "Panel1", .left = 880, .top = 16, .width = 66, .height = 20, .caption = "26.03.2026", .font = StartedFont, .tabOrder = 5},
    {.name = "StaticText5", .kind = "TStaticText", .parent = "Panel1", .left = 960, .top = 16, .width = 133, .height = 20, .caption = "Aktueller Arbeitsstand:", .font = ProgressFont, .tabOrder = 6},
    {.name = "StaticText6", .kind = "TStaticText", .parent = "Panel1", .left = 1104, .top = 16, .width = 66, .height = 20, .caption = "15.04.2026", .font = ProgressFont, .tabOrder = 7},
    {.name = "GroupBox1", .kind = "TGroupBox", .parent = "Panel1", .left = 16, .top = 56, .width = 537, .height = 265, .caption = "Eingabe-Parameter", .tabOrder = 0},
    {.name = "BitBtn1", .kind = "TBitBtn", .parent = "GroupBox1", .left = 8, .top = 232, .width = 193, .height = 25, .properties = {{"Kind", "bkClose"}}, .tabOrder = 0},
    {.name = "UpDown1", .kind = "TUpDown", .parent = "GroupBox1", .left = 392, .top = 24, .width = 17, .height = 25, .properties = {{"Min", "66"}, {"Max", "90"}, {"Position", "66"}, {"Wrap", "false"}, {"AccessibleName", "Schl\xFCsselbuchstabe"}, {"AccessibleValue", "Character"}}, .onClick = "UpDown1Click", .tabOrder = 1},
    {.name = "Edit1", .kind = "TEdit", .parent = "GroupBox1", .left = 368, .top = 24, .width = 25, .height = 31, .caption = "B", .font = KeyFont, .properties = {{"Enabled", "false"}, {"AccessibleName", "Schl\xFCsselbuchstabe"}}, .tabOrder = 2},
    {.name = "StaticText2", .kind = "TStaticText", .parent = "GroupBox1", .left = 248, .top = 16, .width = 59, .height = 17, .caption = "Versatzwert", .tabOrder = 3},
    {.name = "Memo1", .kind = "TMemo", .parent = "GroupBox1", .left = 8, .top = 64, .width = 409, .height = 89, .caption = SampleText, .properties = {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Eingabetext"}}, .tabOrder = 4},
    {.name = "Edit2", .kind = "TEdit", .parent = "GroupBox1", .left = 320, .top = 24, .width = 33, .height = 31, .caption = "1", .font = KeyFont, .properties = {{"Enabled", "false"}, {"AccessibleName", "Versatzwert"}}, .tabOrder = 5},
    {.name = "RadioGroup1", .kind = "TRadioGroup", .parent = "GroupBox1", .left = 216, .top = 160, .width = 193, .height = 97, .caption = "Arbeitsrichtung", .properties = {{"Items", "Encrypt\nDecrypt"}, {"ItemIndex", "0"}}, .onClick = "RadioGroup1Click", .tabOrder = 6},
    {.name = "BitBtn2", .kind = "TBitBtn", .parent = "GroupBox1", .left = 8, .top = 200, .width = 193, .height = 25, .caption = "Encrypt", .properties = {{"Enabled", "false"}, {"Kind", "bkOK"}, {"PassFocusTo", "BitBtn7"}}, .onClick = "BitBtn2Click", .tabOrder = 7},
    {.name = "BitBtn3", .kind = "TBitBtn", .parent = "GroupBox1", .left = 8, .top = 168, .width = 193, .height = 25, .caption = "Bereinigen", .properties = {{"Kind", "bkHelp"}, {"PassFocusTo", "BitBtn2"}}, .onClick = "BitBtn3Click", .tabOrder = 8},
    {.name = "StaticText7", .kind = "TStaticText", .parent = "GroupBox1", .left = 16, .top = 32, .width = 93, .height = 17, .caption = "L\xE4nge Eingabetext", .tabOrder = 9},
    {.name = "StringGrid1", .kind = "TStringGrid", .parent = "GroupBox1", .left = 424, .top = 24, .width = 105, .height = 233, .properties = {{"ColCount", "2"}, {"RowCount", "27"}, {"FixedCols", "1"}, {"FixedRows", "1"}, {"DefaultColWidth", "40"}, {"DefaultRowHeight", "15"}, {"ScrollBars", "ssVertical"}, {"AccessibleName", "Substitutionsalphabet"}}, .tabOrder = 10},
    {.name = "GroupBox2", .kind = "TGroupBox", .parent = "Panel1", .left = 560, .top = 56, .width = 233, .height = 265, .caption = "Zwischenparameter", .tabOrder = 1},
    {.name = "Memo2", .kind = "TMemo", .parent = "GroupBox2", .left = 8, .top = 24, .width = 217, .height = 89, .caption = "", .font = CleanTextFont, .properties = {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Bereinigter Text"}}, .tabOrder = 0},
    {.name = "BitBtn4", .kind = "TBitBtn", .parent = "GroupBox2", .left = 8, .top = 120, .width = 217, .height = 25, .caption = texts::ToggleToGroups, .properties = {{"Enabled", "false"}, {"Kind", "bkOK"}, {"AccessibleDescription", "Schaltet den bereinigten Text zwischen Block und F\xFCnfer-Gruppen"}}, .onClick = "BitBtn4Click", .tabOrder = 1},
    {.name = "Edit4", .kind = "TEdit", .parent = "GroupBox2", .left = 176, .top = 152, .width = 49, .height = 24, .caption = "?", .font = LengthFont, .properties = {{"Enabled", "false"}, {"AccessibleName", "L\xE4nge bereinigter Text"}, {"AnnounceChanges", "true"}}, .tabOrder = 2},
    {.name = "StaticText8", .kind = "TStaticText", .parent = "GroupBox2", .left = 8, .top = 152, .width = 110, .height = 17, .caption = "L\xE4nge bereinigter Text", .tabOrder = 3},
    {.name = "GroupBox3", .kind = "TGroupBox", .parent = "Panel1", .left = 800, .top = 56, .width = 377, .height = 265, .caption = "Ausgabe-Parameter", .tabOrder = 2},
    {.name = "Memo3", .kind = "TMemo", .parent = "GroupBox3", .left = 8, .top = 24, .width = 361, .height = 89, .caption = "", .font = OutputTextFont, .properties = {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Ausgabetext"}, {"AnnounceChanges", "true"}}, .tabOrder = 0},
    {.name = "BitBtn6", .kind = "TBitBtn", .parent = "GroupBox3", .left = 8, .top = 152, .width = 217, .height = 25, .properties = {{"Enabled", "false"}, {"Kind", "bkRetry"}}, .onClick = "BitBtn6Click", .tabOrder = 1},
    {.name = "BitBtn7", .kind = "TBitBtn", .parent = "GroupBox3", .left = 8, .top = 120, .width = 217, .height = 25, .caption = texts::ToggleToGroups, .properties = {{"Kind", "bkRetry"}, {"AccessibleDescription", "Schaltet den Ausgabetext zwischen Block und F\xFCnfer-Gruppen"}}, .onClick = "BitBtn7Click", .tabOrder = 2},
    {.name = "Edit3", .kind = "TEdit", .parent = "Panel1", .left = 136, .top = 88, .width = 65, .height = 24, .caption = "?", .font = LengthFont, .properties = {{"Enabled", "false"}, {"AccessibleName", "L\xE4nge Eingabetext"}}, .tabOrder = 8},
};
// clang-format on

} // namespace

// A function-local static, built on the first call only, so every call returns the same object,
// which lives until the program ends; TForm1's constructor passes it to LoadLayout.
const TFormLayout& Form1Layout() {
    // The client area of 1199 × 359 fits the rows: StatusBar1 at top 340 with height 19 ends at
    // 359 and spans all 1199, and Panel1 ends at 8 + 329 = 337. Each row's left and top count from
    // its parent, so Edit3 at 136, 88 in Panel1 lies at 120, 32 from the corner of GroupBox1,
    // which starts at 16, 56; that puts it in line with StaticText7 at 16, 32, which is 93 wide.
    static const TFormLayout layout{
        .name = "Form1",
        .caption = "Demonstrations-Software zur Anwendung  von Event-Handlern",
        .left = 268,
        .top = 277,
        .clientWidth = 1199,
        .clientHeight = 359,
        .color = clBtnFace,
        .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
        .onCreate = "FormCreate",
        .controls = Controls,
        // The user's work begins in the input text.
        .activeControl = "Memo1",
    };
    // The rows' Enabled flags set where the work starts: BitBtn2, BitBtn4 and BitBtn6 begin
    // disabled, BitBtn3Click enables BitBtn2 and BitBtn4, and BitBtn2Click enables BitBtn6. The
    // PassFocusTo properties name the same path, from BitBtn3 to BitBtn2 to BitBtn7. StringGrid1's
    // RowCount has to be at least ShiftTableRows + 1, because FormCreate and ShowShiftTable write
    // rows 1 to ShiftTableRows below the header row.
    return layout;
}

// Binds each layout name to a member pointer of TForm1: every Controls row has a Field of the same
// name, and each of the eight handlers named by an onClick or by onCreate has a Method. The
// compiler checks the member pointers but not that their strings match the layout, so renaming a
// control or handler means changing its row, its entry here and its declaration together.
TPublished Form1Published() {
    TPublished published;
    published.Field("Panel1", &TForm1::Panel1)
        .Field("StatusBar1", &TForm1::StatusBar1)
        .Field("GroupBox1", &TForm1::GroupBox1)
        .Field("GroupBox2", &TForm1::GroupBox2)
        .Field("GroupBox3", &TForm1::GroupBox3)
        .Field("BitBtn1", &TForm1::BitBtn1)
        .Field("StaticText1", &TForm1::StaticText1)
        .Field("UpDown1", &TForm1::UpDown1)
        .Field("Edit1", &TForm1::Edit1)
        .Field("StaticText2", &TForm1::StaticText2)
        .Field("StaticText3", &TForm1::StaticText3)
        .Field("StaticText4", &TForm1::StaticText4)
        .Field("StaticText5", &TForm1::StaticText5)
        .Field("StaticText6", &TForm1::StaticText6)
        .Field("Memo1", &TForm1::Memo1)
        .Field("Edit2", &TForm1::Edit2)
        .Field("RadioGroup1", &TForm1::RadioGroup1)
        .Field("BitBtn2", &TForm1::BitBtn2)
        .Field("Memo2", &TForm1::Memo2)
        .Field("BitBtn3", &TForm1::BitBtn3)
        .Field("Edit3", &TForm1::Edit3)
        .Field("StaticText7", &TForm1::StaticText7)
        .Field("BitBtn4", &TForm1::BitBtn4)
        .Field("Edit4", &TForm1::Edit4)
        .Field("StaticText8", &TForm1::StaticText8)
        .Field("Memo3", &TForm1::Memo3)
        .Field("BitBtn6", &TForm1::BitBtn6)
        .Field("StringGrid1", &TForm1::StringGrid1)
        .Field("BitBtn7", &TForm1::BitBtn7)
        .Method("UpDown1Click", &TForm1::UpDown1Click)
        .Method("RadioGroup1Click", &TForm1::RadioGroup1Click)
        .Method("BitBtn3Click", &TForm1::BitBtn3Click)
        .Method("BitBtn4Click", &TForm1::BitBtn4Click)
        .Method("BitBtn2Click", &TForm1::BitBtn2Click)
        .Method("FormCreate", &TForm1::FormCreate)
        .Method("BitBtn6Click", &TForm1::BitBtn6Click)
        .Method("BitBtn7Click", &TForm1::BitBtn7Click);
    return published;
}
