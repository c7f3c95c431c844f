// The road through the window as users walk it, step by step, with what the
// window must show after each step.
#include "cp1252.h"
#include "window_fixture.h"
#include "window_model.h"

#include <QTest>

namespace wintest {
namespace {

// Checks the window story by story: each story is a list of steps, and each step drives the window
// once or several times, then compares what it shows with the step's expectations. Perform runs an
// act inside RunClosingBoxes, so a box that opens is recorded and closed instead of blocking the
// step. Observe then reads the window, and every expected key is widened by ObservationKeys into
// the component key and the matching widget key, so both must read the same value. Any boxes seen
// are checked under "Warning". Each story becomes one parameterised test case on a fresh window,
// named by the story.
enum class Act { Type, Append, Click, Up, Down, Encrypt, Decrypt, AltW };

// Keys: "Memo2", "Edit3", "Panel5", "Grid(1,1)" for what they show;
// "BitBtn2" for its enabled state ("on"/"off"), "BitBtn7.Caption",
// "BitBtn3.Visible"; the stored texts and lengths by their names. A step
// that lists no "Warning" must open no box.
using Expect = std::vector<std::pair<std::string, std::string>>;

// One user action with its expectations; the expectations are checked once, after the last of its
// repetitions.
struct Step {
    Act act;
    // For Type and Append the text is in window bytes and is decoded from CP1252 before typing;
    // for Click it is the component name looked up on Form1; the other acts ignore it.
    std::string arg; // the text typed (window bytes, '\n' = Return), or the button
    Expect expect;
    // How often the act is repeated before the check; KeyLimits uses 24 to walk the key up from B
    // to Z.
    int times = 1;
};

// The name doubles as the test name, so it must stay a plain identifier that is unique among the
// stories.
struct Story {
    const char* name;
    std::vector<Step> steps;
};

// The caption BitBtn4 and BitBtn7 show when they are not in the "Blocktext" state, given as window
// bytes.
const std::string G = "F\xFCnfer-Gruppen schalten";
// Taken from the model, so the expected warning follows the model's own wording rather than a copy
// of it.
const std::string Warned = WindowModel::EmptyInputWarning().Describe();

// Expands an expectation key into every observation that must match it. For example, "BitBtn2"
// becomes "BitBtn2.Enabled" and "BitBtn2.shown enabled", and "Memo3" becomes "Memo3.Text" and
// "Memo3.shown". Keys such as "Warning" or "CleanText" are kept as they are.
std::vector<std::string> ObservationKeys(const std::string& key) {
    const bool plain = key.find('.') == std::string::npos;
    // rfind with position 0 is a prefix test: it is true only when the key starts with "BitBtn".
    if (key.rfind("BitBtn", 0) == 0) {
        if (plain) {
            return {key + ".Enabled", key + ".shown enabled"};
        }
        const std::string button = key.substr(0, key.find('.'));
        const std::string what = key.substr(key.find('.') + 1);
        // Any suffix other than Caption is matched against the widget's visibility, so
        // "BitBtn3.Visible" is compared with "BitBtn3.Visible" and "BitBtn3.shown visible".
        return {key, button + ".shown " + (what == "Caption" ? "caption" : "visible")};
    }
    if (key.rfind("Grid", 0) == 0) {
        return {key + ".Cells", key + ".shown"};
    }
    if (key.rfind("Memo", 0) == 0 || key.rfind("Edit", 0) == 0 || key.rfind("Panel", 0) == 0) {
        return {key + ".Text", key + ".shown"};
    }
    return {key};
}

// Each act is a real mouse click or key press on the widgets. Running it inside RunClosingBoxes
// returns every modal box the act opened, in the order they appeared.
std::vector<SeenBox> Perform(const Step& step) {
    return RunClosingBoxes([&] {
        switch (step.act) {
        case Act::Type:
            TypeReplacingAll(Form1->Memo1, DecodeCp1252(step.arg));
            break;
        case Act::Append:
            TypeAtEnd(Form1->Memo1, DecodeCp1252(step.arg));
            break;
        case Act::Click:
            // FindComponent resolves the name given in the step, so a step names its button as in
            // the form, e.g. "BitBtn3".
            Click(Form1->FindComponent(step.arg));
            break;
        // Up clicks the upper arrow (btNext) and raises the key by one; Down clicks the lower
        // arrow (btPrev).
        case Act::Up:
            ClickArrow(btNext);
            break;
        case Act::Down:
            ClickArrow(btPrev);
            break;
        // The radio items are counted in reading order: 0 is the encrypt item and 1 the decrypt
        // item.
        case Act::Encrypt:
            ClickRadioItem(0);
            break;
        case Act::Decrypt:
            ClickRadioItem(1);
            break;
        // The accelerator goes to whichever widget has the focus, as a real key press would.
        case Act::AltW:
            PressAlt(Qt::Key_W);
            break;
        }
    });
}

// Joins the boxes' descriptions with " + ", so two boxes read "A + B". With no box the result is
// empty, which is exactly what a step without a "Warning" expectation requires.
std::string Describe(const std::vector<SeenBox>& boxes) {
    std::string out;
    for (const SeenBox& box : boxes) {
        out += (out.empty() ? "" : " + ") + box.Describe();
    }
    return out;
}

// Shared opening steps. Clean and Shift check nothing themselves and only lead on to later steps.
const Step HalloWelt{Act::Type, "Hallo Welt", {{"Memo1", "Hallo Welt"}}};
const Step Clean{Act::Click, "BitBtn3", {}};
const Step Shift{Act::Click, "BitBtn2", {}};

const std::vector<Story>& Stories() {
    // Worked case for HalloWeltRoad: "Hallo Welt" has 10 characters (Edit3 and Panel5 show 10) and
    // cleans to the 9 letters HALLOWELT. The key B (Edit2 shows 1) shifts each letter by one
    // place, H to I, A to B and L to M, giving IBMMPXFMU. In the umlaut story, Edit3 counts 17
    // characters because Memo1 stores the Return as "\r\n", which counts as two.
    static const std::vector<Story> stories = {
        {"HalloWeltRoad",
         {HalloWelt,
          {Act::Click,
           "BitBtn3",
           {{"Memo2", "HALLOWELT"},
            {"Edit3", "10"},
            {"Panel5", "10"},
            {"Edit4", "9"},
            {"Panel7", "9"},
            {"BitBtn2", "on"},
            {"BitBtn3", "off"},
            {"BitBtn4", "on"},
            {"InputText", "Hallo Welt"},
            {"InputLength", "10"},
            {"CleanText", "HALLOWELT"},
            {"CleanLength", "9"}}},
          {Act::Click,
           "BitBtn2",
           {{"Memo3", "IBMMPXFMU"},
            {"OutputText", "IBMMPXFMU"},
            {"BitBtn2", "off"},
            {"BitBtn6", "on"},
            {"BitBtn7", "on"}}},
          {Act::Click, "BitBtn7", {{"Memo3", "IBMMP XFMU"}, {"BitBtn7.Caption", "Blocktext"}}},
          {Act::Click, "BitBtn7", {{"Memo3", "IBMMPXFMU"}, {"BitBtn7.Caption", G}}},
          {Act::Click, "BitBtn4", {{"Memo2", "HALLO WELT"}, {"BitBtn4.Caption", "Blocktext"}}},
          {Act::Click,
           "BitBtn6",
           {{"Memo1", ""},
            {"Memo2", ""},
            {"Memo3", ""},
            {"Edit3", "?"},
            {"Edit4", "?"},
            {"Panel5", "10"},
            {"Panel7", "9"},
            {"BitBtn4.Caption", G},
            {"BitBtn7.Caption", G},
            {"BitBtn2", "off"},
            {"BitBtn3", "on"},
            {"BitBtn6", "on"},
            {"CleanText", "HALLOWELT"},
            {"OutputText", "IBMMPXFMU"}}}}},
        {"DecryptOfCipherText",
         {{Act::Decrypt,
           "",
           {{"Memo1", ""},
            {"BitBtn2.Caption", "Decrypt"},
            {"BitBtn2", "off"},
            {"BitBtn3", "on"},
            {"BitBtn3.Visible", "on"},
            {"Panel1", "66"},
            {"Panel3", "Decrypt"},
            {"Panel7", "?"},
            {"Grid(0,0)", "Cipher"},
            {"Grid(1,0)", "Plain"},
            {"Grid(1,1)", "Z"},
            {"Grid(1,2)", "A"},
            {"Grid(1,26)", "Y"}}},
          {Act::Append, "IBMMPXFMU", {{"Memo1", "IBMMPXFMU"}}},
          {Act::Click, "BitBtn3", {{"Memo2", "IBMMPXFMU"}, {"Edit4", "9"}}},
          {Act::Click, "BitBtn2", {{"Memo3", "HALLOWELT"}, {"OutputText", "HALLOWELT"}}}}},
        {"EmptyInputWarnsAndShiftsNothing",
         {{Act::Type, "", {{"Memo1", ""}}},
          {Act::Click,
           "BitBtn3",
           {{"Warning", Warned},
            {"BitBtn3", "on"},
            {"BitBtn2", "on"},
            {"BitBtn4", "on"},
            {"Edit3", "0"},
            {"Panel5", "0"},
            {"Edit4", "?"},
            {"Panel7", "?"},
            {"Memo2", ""},
            {"CleanText", ""},
            {"CleanLength", "0"}}},
          {Act::Click,
           "BitBtn2",
           {{"Memo3", ""}, {"OutputText", ""}, {"BitBtn2", "off"}, {"BitBtn6", "on"}}}}},
        {"InputWithoutLettersWarns",
         {{Act::Type, "...!", {}},
          {Act::Click,
           "BitBtn3",
           {{"Warning", Warned},
            {"Edit3", "4"},
            {"Edit4", "0"},
            {"Panel7", "0"},
            {"Memo2", ""},
            {"BitBtn3", "on"}}}}},
        // Cleaning an empty memo runs no pass, so the displays that every pass
        // writes keep what they showed.
        {"CleaningNothingKeepsTheLastDisplays",
         {HalloWelt,
          Clean,
          Shift,
          {Act::Click, "BitBtn6", {{"Edit4", "?"}, {"Panel7", "9"}, {"BitBtn3", "on"}}},
          {Act::Click,
           "BitBtn3",
           {{"Warning", Warned},
            {"Memo2", ""},
            {"Edit3", "0"},
            {"Panel5", "0"},
            {"Edit4", "?"},
            {"Panel7", "9"}}}}},
        {"ResetInDecryptThenKeyChange",
         {{Act::Decrypt, "", {}},
          {Act::Append, "IBMMPXFMU", {}},
          Clean,
          {Act::Click, "BitBtn2", {{"Memo3", "HALLOWELT"}}},
          {Act::Click,
           "BitBtn6",
           {{"Memo1", ""}, {"Memo2", ""}, {"Memo3", ""}, {"BitBtn2", "on"}, {"BitBtn3", "off"}}},
          {Act::Up,
           "",
           {{"Edit1", "C"},
            {"Edit2", "2"},
            {"Panel1", "67"},
            {"Grid(0,0)", "Cipher"},
            {"Grid(1,1)", "Y"},
            {"Memo3", ""},
            {"BitBtn2", "on"}}},
          {Act::Click,
           "BitBtn2",
           {{"Memo3", "GZKKNVDKS"}, {"Memo1", ""}, {"Memo2", ""}, {"BitBtn2", "off"}}}}},
        {"KeyLimits",
         {{Act::Down, "", {{"Edit1", "B"}, {"Edit2", "1"}, {"Panel1", "A"}, {"Grid(1,1)", "B"}}},
          {Act::Up,
           "",
           {{"Edit1", "C"},
            {"Edit2", "2"},
            {"Panel1", "67"},
            {"Grid(1,1)", "C"},
            {"Grid(1,26)", "B"}}},
          {Act::Down, "", {{"Edit1", "B"}, {"Edit2", "1"}, {"Panel1", "66"}}},
          {Act::Down, "", {{"Edit1", "B"}, {"Edit2", "1"}, {"Panel1", "66"}, {"Grid(1,1)", "B"}}},
          {Act::Up,
           "",
           {{"Edit1", "Z"},
            {"Edit2", "25"},
            {"Panel1", "90"},
            {"Grid(1,1)", "Z"},
            {"Grid(1,2)", "A"},
            {"Grid(1,26)", "Y"}},
           24},
          {Act::Up, "", {{"Edit1", "Z"}, {"Edit2", "25"}, {"Panel1", "90"}, {"Grid(1,1)", "Z"}}},
          {Act::Decrypt, "", {{"Panel1", "90"}, {"Grid(1,1)", "B"}, {"Grid(1,26)", "A"}}}}},
        {"KeyChangeAfterRunLeavesTheOutput",
         {HalloWelt,
          Clean,
          Shift,
          {Act::Up,
           "",
           {{"Edit1", "C"},
            {"Edit2", "2"},
            {"Panel1", "67"},
            {"Grid(1,1)", "C"},
            {"Memo1", "Hallo Welt"},
            {"Memo2", "HALLOWELT"},
            {"Memo3", "IBMMPXFMU"},
            {"OutputText", "IBMMPXFMU"},
            {"BitBtn2", "off"},
            {"BitBtn6", "on"}}}}},
        {"EditingMemo1AfterCleaningChangesNothingYet",
         {HalloWelt,
          Clean,
          {Act::Type,
           "Zebra 99",
           {{"Memo1", "Zebra 99"},
            {"Memo2", "HALLOWELT"},
            {"Edit3", "10"},
            {"CleanText", "HALLOWELT"}}},
          {Act::Click, "BitBtn2", {{"Memo3", "IBMMPXFMU"}}}}},
        {"OutputGroupingAtStart",
         {{Act::Click, "BitBtn7", {{"Memo3", ""}, {"BitBtn7.Caption", "Blocktext"}}},
          {Act::Click, "BitBtn7", {{"Memo3", ""}, {"BitBtn7.Caption", G}}}}},
        {"DisabledButtonsDoNothing",
         {{Act::Click, "BitBtn2", {{"Memo3", ""}, {"OutputText", ""}, {"BitBtn6", "off"}}},
          {Act::Click, "BitBtn4", {{"Memo2", ""}, {"BitBtn4.Caption", G}}},
          {Act::Click, "BitBtn6", {{"Edit3", "?"}, {"BitBtn3", "on"}}},
          {Act::AltW, "", {{"BitBtn3", "on"}, {"BitBtn2", "off"}}}}},
        {"UmlautsDigitsAndLineBreaks",
         {{Act::Type,
           "\xC4pfel 12!\nstra\xDF"
           "e",
           {{"Memo1", "\xC4pfel 12!\r\nstra\xDF"
                      "e"}}},
          {Act::Click,
           "BitBtn3",
           {{"Memo2", "AEPFELEINSZWEISTRASZE"}, {"Edit3", "17"}, {"Edit4", "21"}}},
          {Act::Click, "BitBtn4", {{"Memo2", "AEPFE LEINS ZWEIS TRASZ E"}}}}},
        {"BackToEncryptLeavesTheCleanButtonAsItWas",
         {HalloWelt,
          {Act::Click, "BitBtn3", {{"BitBtn3", "off"}}},
          {Act::Decrypt, "", {{"BitBtn3", "on"}, {"Panel7", "?"}}},
          {Act::Append, "x", {}},
          {Act::Click, "BitBtn3", {{"BitBtn3", "off"}, {"Memo2", "X"}, {"Panel7", "1"}}},
          {Act::Encrypt,
           "",
           {{"BitBtn3", "off"},
            {"BitBtn2", "off"},
            {"BitBtn2.Caption", "Encrypt"},
            {"Panel3", "Encrypt"},
            {"Panel7", "1"},
            {"Memo1", ""},
            {"Memo2", ""},
            {"Grid(0,0)", "Plain"},
            {"Grid(1,1)", "B"}}}}},
        {"ClickOnTheSelectedDirectionChangesNothing",
         {{Act::Type, "abc", {}},
          {Act::Encrypt, "", {{"Memo1", "abc"}, {"Panel1", "A"}, {"Edit3", "?"}}}}},
        {"AltWResetsLikeItsButton",
         {HalloWelt,
          Clean,
          Shift,
          {Act::Click, "BitBtn7", {{"BitBtn7.Caption", "Blocktext"}}},
          {Act::AltW,
           "",
           {{"Memo1", ""},
            {"Memo3", ""},
            {"BitBtn7.Caption", G},
            {"BitBtn3", "on"},
            {"BitBtn2", "off"}}}}},
    };
    return stories;
}

// Makes gtest print a story parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Story& value, std::ostream* out) {
    *out << value.name;
}

// Each story runs on the fresh, shown window that WindowTest sets up.
class UserStory : public WindowTest, public ::testing::WithParamInterface<Story> {};

TEST_P(UserStory, ShowsWhatEachStepShouldShow) {
    const Story& story = GetParam();
    int number = 0;
    for (const Step& step : story.steps) {
        ++number;
        std::vector<SeenBox> boxes;
        // Boxes from all repetitions are collected. Settle after each repetition lets posted
        // events run, so the next click meets an up-to-date window.
        for (int i = 0; i < step.times; ++i) {
            const auto more = Perform(step);
            boxes.insert(boxes.end(), more.begin(), more.end());
            Settle();
        }
        // The trace is placed after the acts, so only failed checks carry the step number, which
        // counts from 1.
        SCOPED_TRACE("step " + std::to_string(number));
        Observation seen = Observe();
        // Storing the boxes under "Warning" lets them be compared like any other key.
        // ObservationKeys leaves this key as it is.
        seen["Warning"] = Describe(boxes);
        bool warningListed = false;
        for (const auto& [key, value] : step.expect) {
            warningListed = warningListed || key == "Warning";
            for (const std::string& observed : ObservationKeys(key)) {
                // ASSERT ends the story on an unknown key, since operator[] on the next line would
                // otherwise invent an empty entry and compare against it.
                ASSERT_TRUE(seen.count(observed)) << observed;
                EXPECT_EQ(seen[observed], value) << observed;
            }
        }
        // A step that lists no warning must have seen no box at all.
        if (!warningListed) {
            EXPECT_EQ(seen["Warning"], "");
        }
    }
}

// The generator gives each case its story name, e.g.
// Window/UserStory.ShowsWhatEachStepShouldShow/KeyLimits.
INSTANTIATE_TEST_SUITE_P(Window, UserStory, ::testing::ValuesIn(Stories()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wintest
