// The main window, one row per control. Rows are created in order, so a
// parent comes before its children and a later sibling lies on top of an
// earlier one: Edit3 belongs to the panel but sits over the first group box,
// beside its label there, so it comes last.
#include "quendrel_layout.h"

#include "quendrel_texts.h"

namespace {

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
    {"Panel1", "TPanel", "Form1", 8, 8, 1185, 329, std::nullopt, std::nullopt, clDefault, {}, {}, 0},
    {"StatusBar1", "TStatusBar", "Form1", 0, 340, 1199, 19, std::nullopt, std::nullopt, clDefault, {{"Align", "alBottom"}, {"AccessibleName", "Statusleiste"}}, {}, 0, StatusPanels},
    {"StaticText1", "TStaticText", "Panel1", 24, 16, 383, 28, "Event-Handler am Beispiel C\xC4SAR-Chiffre", TFont{"Times New Roman", 21, true, true, clMaroon}, clDefault, {}, {}, 3},
    {"StaticText3", "TStaticText", "Panel1", 808, 16, 64, 20, "Begonnen:", TFont{"Times New Roman", 13, true, true, clGreen}, clDefault, {}, {}, 4},
    {"StaticText4", "TStaticText", "Panel1", 880, 16, 66, 20, "26.03.2026", TFont{"Times New Roman", 13, true, true, clGreen}, clDefault, {}, {}, 5},
    {"StaticText5", "TStaticText", "Panel1", 960, 16, 133, 20, "Aktueller Arbeitsstand:", TFont{"Times New Roman", 13, true, true, clRed}, clDefault, {}, {}, 6},
    {"StaticText6", "TStaticText", "Panel1", 1104, 16, 66, 20, "15.04.2026", TFont{"Times New Roman", 13, true, true, clRed}, clDefault, {}, {}, 7},
    {"GroupBox1", "TGroupBox", "Panel1", 16, 56, 537, 265, "Eingabe-Parameter", std::nullopt, clDefault, {}, {}, 0},
    {"BitBtn1", "TBitBtn", "GroupBox1", 8, 232, 193, 25, std::nullopt, std::nullopt, clDefault, {{"Kind", "bkClose"}}, {}, 0},
    {"UpDown1", "TUpDown", "GroupBox1", 392, 24, 17, 25, std::nullopt, std::nullopt, clDefault, {{"Min", "66"}, {"Max", "90"}, {"Position", "66"}, {"Wrap", "false"}, {"AccessibleName", "Schl\xFCsselbuchstabe"}, {"AccessibleValue", "Character"}}, "UpDown1Click", 1},
    {"Edit1", "TEdit", "GroupBox1", 368, 24, 25, 31, "B", TFont{"Courier New", 21, true, false, clWindowText}, clDefault, {{"Enabled", "false"}, {"AccessibleName", "Schl\xFCsselbuchstabe"}}, {}, 2},
    {"StaticText2", "TStaticText", "GroupBox1", 248, 16, 59, 17, "Versatzwert", std::nullopt, clDefault, {}, {}, 3},
    {"Memo1", "TMemo", "GroupBox1", 8, 64, 409, 89, SampleText, std::nullopt, clDefault, {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Eingabetext"}}, {}, 4},
    {"Edit2", "TEdit", "GroupBox1", 320, 24, 33, 31, "1", TFont{"Courier New", 21, true, false, clWindowText}, clDefault, {{"Enabled", "false"}, {"AccessibleName", "Versatzwert"}}, {}, 5},
    {"RadioGroup1", "TRadioGroup", "GroupBox1", 216, 160, 193, 97, "Arbeitsrichtung", std::nullopt, clDefault, {{"Items", "Encrypt\nDecrypt"}, {"ItemIndex", "0"}}, "RadioGroup1Click", 6},
    {"BitBtn2", "TBitBtn", "GroupBox1", 8, 200, 193, 25, "Encrypt", std::nullopt, clDefault, {{"Enabled", "false"}, {"Kind", "bkOK"}, {"PassFocusTo", "BitBtn7"}}, "BitBtn2Click", 7},
    {"BitBtn3", "TBitBtn", "GroupBox1", 8, 168, 193, 25, "Bereinigen", std::nullopt, clDefault, {{"Kind", "bkHelp"}, {"PassFocusTo", "BitBtn2"}}, "BitBtn3Click", 8},
    {"StaticText7", "TStaticText", "GroupBox1", 16, 32, 93, 17, "L\xE4nge Eingabetext", std::nullopt, clDefault, {}, {}, 9},
    {"StringGrid1", "TStringGrid", "GroupBox1", 424, 24, 105, 233, std::nullopt, std::nullopt, clDefault, {{"ColCount", "2"}, {"RowCount", "27"}, {"FixedCols", "1"}, {"FixedRows", "1"}, {"DefaultColWidth", "40"}, {"DefaultRowHeight", "15"}, {"ScrollBars", "ssVertical"}, {"AccessibleName", "Substitutionsalphabet"}}, {}, 10},
    {"GroupBox2", "TGroupBox", "Panel1", 560, 56, 233, 265, "Zwischenparameter", std::nullopt, clDefault, {}, {}, 1},
    {"Memo2", "TMemo", "GroupBox2", 8, 24, 217, 89, "", TFont{"Courier New", 13, true, false, clGreen}, clDefault, {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Bereinigter Text"}}, {}, 0},
    {"BitBtn4", "TBitBtn", "GroupBox2", 8, 120, 217, 25, texts::ToggleToGroups, std::nullopt, clDefault, {{"Enabled", "false"}, {"Kind", "bkOK"}, {"AccessibleDescription", "Schaltet den bereinigten Text zwischen Block und F\xFCnfer-Gruppen"}}, "BitBtn4Click", 1},
    {"Edit4", "TEdit", "GroupBox2", 176, 152, 49, 24, "?", TFont{"Courier New", 13, true, false, clWindowText}, clDefault, {{"Enabled", "false"}, {"AccessibleName", "L\xE4nge bereinigter Text"}, {"AnnounceChanges", "true"}}, {}, 2},
    {"StaticText8", "TStaticText", "GroupBox2", 8, 152, 110, 17, "L\xE4nge bereinigter Text", std::nullopt, clDefault, {}, {}, 3},
    {"GroupBox3", "TGroupBox", "Panel1", 800, 56, 377, 265, "Ausgabe-Parameter", std::nullopt, clDefault, {}, {}, 2},
    {"Memo3", "TMemo", "GroupBox3", 8, 24, 361, 89, "", TFont{"Courier New", 13, true, false, clRed}, clDefault, {{"ScrollBars", "ssVertical"}, {"AccessibleName", "Ausgabetext"}, {"AnnounceChanges", "true"}}, {}, 0},
    {"BitBtn6", "TBitBtn", "GroupBox3", 8, 152, 217, 25, std::nullopt, std::nullopt, clDefault, {{"Enabled", "false"}, {"Kind", "bkRetry"}}, "BitBtn6Click", 1},
    {"BitBtn7", "TBitBtn", "GroupBox3", 8, 120, 217, 25, texts::ToggleToGroups, std::nullopt, clDefault, {{"Kind", "bkRetry"}, {"AccessibleDescription", "Schaltet den Ausgabetext zwischen Block und F\xFCnfer-Gruppen"}}, "BitBtn7Click", 2},
    {"Edit3", "TEdit", "Panel1", 136, 88, 65, 24, "?", TFont{"Courier New", 13, true, false, clWindowText}, clDefault, {{"Enabled", "false"}, {"AccessibleName", "L\xE4nge Eingabetext"}}, {}, 8},
};
// clang-format on

} // namespace

const TFormLayout& Form1Layout() {
    static const TFormLayout layout{
        "Form1",
        "Demonstrations-Software zur Anwendung  von Event-Handlern",
        268,
        277,
        1199,
        359,
        clBtnFace,
        TFont{"MS Sans Serif", 11, false, false, clWindowText},
        "FormCreate",
        Controls,
        // The user's work begins in the input text.
        "Memo1",
    };
    return layout;
}
