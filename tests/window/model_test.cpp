// Thousands of random user actions on the real window, each compared with
// the model: every display, every button's state, the grid, the status bar,
// the stored texts and whether the warning box appeared.
#include "cp1252.h"
#include "window_fixture.h"
#include "window_model.h"

#include <QtGlobal>
#include <random>
#include <sstream>

namespace wintest {
namespace {

// Pieces that typed texts are made of: what cleaning keeps, replaces and
// removes, and what the code page cannot hold.
const std::vector<QString>& Pieces() {
    // Built once on first use and shared by every later call; RandomText draws indexes over the
    // whole vector, so any piece added here joins the mix at once.
    static const std::vector<QString> pieces = {
        "Hallo Welt",
        "ritter",
        "Z",
        "a",
        "x.",
        "\u00C4pfel",
        "stra\u00DFe",
        "\u00D6L \u00FC\u00F6\u00E4",
        "\u00DCbermut",
        "0815",
        "7",
        "12!",
        "caf\u00E9",
        "...!",
        ", ",
        "'",
        "  ",
        "\n",
        "\u20AC",
        "\u201Ezitiert\u201C",
        QString::fromUtf8("\xF0\x9F\x98\x80"),         // an emoji
        QString::fromUtf8("\xE6\xBC\xA2\xE5\xAD\x97"), // CJK
        "\u200F",
        "\u00BD",
        "~"};
    return pieces;
}

// Joins zero to five pieces, drawn with replacement, so empty texts and repeated pieces both
// occur; a count of 0 skips the loop and returns "".
QString RandomText(std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, 5);
    std::uniform_int_distribution<std::size_t> piece(0, Pieces().size() - 1);
    QString text;
    for (int n = count(random); n > 0; --n) {
        text += Pieces()[piece(random)];
    }
    return text;
}

// Keeps bytes 32 to 126 as they are and writes every other byte as \xHH, so a line break shows as
// \x0D\x0A and byte 0xE4 shows as the four characters \xE4.
std::string Printable(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
    }
    return out;
}

// Joins the descriptions of the boxes with " + "; a step that opened no box gives "", which is
// then compared against the model's warning entry.
std::string Describe(const std::vector<SeenBox>& boxes) {
    std::string out;
    for (const SeenBox& box : boxes) {
        out += (out.empty() ? "" : " + ") + box.Describe();
    }
    return out;
}

class RandomWalk : public WindowTest {
protected:
    // One random action on the window and the same on the model; returns
    // what was done, for the log.
    std::string Step(std::mt19937& random, WindowModel& model, std::vector<SeenBox>& boxes) {
        // Bands of the roll: 0–21 typing in Memo1 (0–7 replacing everything), 22–23 Memo2, 24
        // Memo3, 25–32 up arrow, 33–39 down arrow, 40–44 Encrypt, 45–49 Decrypt, 50–96 a button,
        // 97–99 Alt+W.
        std::uniform_int_distribution<int> pick(0, 99);
        const int roll = pick(random);
        std::string done;
        std::function<void()> act;
        if (roll < 22) {
            const QString typed = RandomText(random);
            const bool replacing = roll < 8;
            done = std::string(replacing ? "type over Memo1 '" : "type into Memo1 '") +
                   Printable(EncodeCp1252(typed)) + "'";
            // The action is only stored here; the model is told first, and the window acts later
            // inside RunClosingBoxes.
            act = [typed, replacing] {
                replacing ? TypeReplacingAll(Form1->Memo1, typed) : TypeAtEnd(Form1->Memo1, typed);
            };
            // The model gets the code-page bytes of the typed text, the same conversion the log
            // uses, rather than the QString itself.
            model.Typed(1, EncodeCp1252(typed), replacing);
        } else if (roll < 25) {
            const int memo = roll < 24 ? 2 : 3;
            const QString typed = RandomText(random);
            done = "type into Memo" + std::to_string(memo) + " '" + Printable(EncodeCp1252(typed)) +
                   "'";
            act = [typed, memo] { TypeAtEnd(memo == 2 ? Form1->Memo2 : Form1->Memo3, typed); };
            model.Typed(memo, EncodeCp1252(typed), false);
        } else if (roll < 40) {
            const bool up = roll < 33;
            done = up ? "up arrow" : "down arrow";
            act = [up] { ClickArrow(up ? btNext : btPrev); };
            model.ArrowClicked(up);
        } else if (roll < 50) {
            const int item = roll < 45 ? 0 : 1;
            done = item == 0 ? "click Encrypt" : "click Decrypt";
            act = [item] { ClickRadioItem(item); };
            model.RadioItemClicked(item);
        } else if (roll < 97) {
            static const int numbers[] = {2, 3, 4, 6, 7};
            // The 47 rolls 50..96 cycle through the five numbers, e.g. roll 57 gives 7 % 5 = 2,
            // button 4; residues 0 and 1 come up ten times, so buttons 2 and 3 are drawn once more
            // often than 4, 6 and 7.
            const int number = numbers[(roll - 50) % 5];
            done = "click BitBtn" + std::to_string(number);
            act = [number] { Click(Form1->FindComponent("BitBtn" + std::to_string(number))); };
            model.ButtonClicked(number);
        } else {
            done = "Alt+W";
            act = [] { PressAlt(Qt::Key_W); };
            // The key press is expected to behave as a click on button 6, whose caption marks W as
            // its accelerator.
            model.ButtonClicked(6);
        }
        // Any box the action opens is closed and returned, replacing the caller's list; Settle
        // then lets the window finish reacting before the caller observes it.
        boxes = RunClosingBoxes(act);
        Settle();
        return done;
    }
};

TEST_F(RandomWalk, WindowFollowsTheModelStepByStep) {
    const int steps = SlowBuild() ? 2000 : 4000;
    unsigned seed = 20260326;
    // An environment variable overrides the fixed seed, so a failing walk can be replayed; every
    // failure message prints the seed in use.
    if (qEnvironmentVariableIsSet("QUENDREL_WINDOW_SEED")) {
        seed = static_cast<unsigned>(qEnvironmentVariableIntValue("QUENDREL_WINDOW_SEED"));
    }
    std::mt19937 random(seed);
    // The model starts from whatever sample text Memo1 opens with.
    WindowModel model(Form1->Memo1->Text());
    std::vector<std::string> log;
    for (int step = 1; step <= steps; ++step) {
        std::vector<SeenBox> boxes;
        log.push_back(Step(random, model, boxes));
        Observation seen = Observe();
        // Observe does not report boxes, so the warning entry is filled from what this step's
        // action opened.
        seen["Warning"] = Describe(boxes);
        const Observation expected = model.Expected();
        std::ostringstream differences;
        int count = 0;
        // Only keys the model names are checked; extra keys seen in the window are ignored, and a
        // key the window lacks reads "<missing>".
        for (const auto& [key, value] : expected) {
            const auto it = seen.find(key);
            const std::string actual = it == seen.end() ? "<missing>" : it->second;
            // Every difference is counted, but only the first 12 are written out; ++count runs
            // only when the values differ.
            if (actual != value && ++count <= 12) {
                differences << "  " << key << ": window '" << Printable(actual) << "', model '"
                            << Printable(value) << "'\n";
            }
        }
        if (count > 0) {
            std::ostringstream recent;
            // Up to the last 15 steps, numbered from 1; at step 40 this lists steps 26 to 40.
            for (std::size_t i = log.size() > 15 ? log.size() - 15 : 0; i < log.size(); ++i) {
                recent << "  " << i + 1 << ": " << log[i] << "\n";
            }
            // FAIL returns from the test, so the walk stops at the first step where window and
            // model part.
            FAIL() << "seed " << seed << ", step " << step << " differs in " << count
                   << " places:\n"
                   << differences.str() << "last steps:\n"
                   << recent.str();
        }
    }
}

} // namespace
} // namespace wintest
