// A seeded random walk of what a learner may do with the monitor open:
// inspector edits, rebindings, resets, clicks, arrows, radio items and
// pasted texts. After every step the program is alive, no box is left open,
// every text is what the workbench makes of the stored state, and at the end
// the window closes. QUENDREL_WALK_SEED and QUENDREL_WALK_STEPS set a long
// run; the suite takes a short one.
#include "inspector_driver.h"
#include "monitor/Inspector.h"
#include "monitor_fixture.h"
#include "quendrel_texts.h"
#include "workbench/workbench.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <random>
#include <sstream>

namespace montest {
namespace {

using wintest::Click;
using wintest::Settle;

// True for an empty string, since all_of holds on an empty range, so an empty clean or output text
// passes. Only uppercase A to Z count.
bool OnlyLetters(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Rejects the empty string, so an empty length box fails unless it shows "?".
bool OnlyDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// from must not be empty: from.size() - 1 is the upper bound of an inclusive range.
template <class T> const T& Pick(std::mt19937& random, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

class LearnerWalk : public MonitorTest {
protected:
    // Draws one action, returns a description of it for the failure log and runs it. Roll 0 to 11
    // gives the odds: edits 4 in 12, rebindings 2, reset 1, clicks 3, arrow or radio item 1, paste
    // 1.
    std::string Step(std::mt19937& random) {
        const std::vector<QString> buttons = {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn6",
                                              "BitBtn7"};
        const int roll = std::uniform_int_distribution<int>(0, 11)(random);
        std::string done;
        std::function<void()> act;
        if (roll <= 3) {
            // An edit in the inspector.
            QString component;
            QString property;
            QString value;
            // Five kinds of edit; the default case is kind 4, the captions.
            switch (std::uniform_int_distribution<int>(0, 4)(random)) {
            case 0:
                component = Pick(random, buttons);
                property = Pick(random, std::vector<QString>{"Enabled", "Visible"});
                value = Pick(random, std::vector<QString>{"true", "false"});
                break;
            case 1:
                component = "Edit2";
                property = "Text";
                // Values include ones out of range, empty, not a number, negative and an emoji, so
                // Edit2 also receives what the workbench may refuse.
                value = Pick(random, std::vector<QString>{"0", "1", "25", "26", "300", "x", "",
                                                          "-3", QStringLiteral("\U0001F600")});
                break;
            case 2:
                component = "UpDown1";
                property = "Position";
                // Inclusive on both ends, so every value from 66 to 90 can be drawn.
                value = QString::number(std::uniform_int_distribution<int>(66, 90)(random));
                break;
            case 3:
                component = "RadioGroup1";
                property = "ItemIndex";
                value = Pick(random, std::vector<QString>{"Encrypt", "Decrypt"});
                break;
            default:
                component = Pick(random, std::vector<QString>{"BitBtn4", "BitBtn7"});
                property = "Caption";
                value = Pick(random,
                             std::vector<QString>{QStringLiteral("F\u00FCnfer-Gruppen schalten"),
                                                  "Blocktext", "x"});
                break;
            }
            // The description is built before the act runs, so a step that leaves the program
            // unsound is still named in the log.
            done = "edit " + component.toStdString() + "." + property.toStdString() + " = " +
                   value.toStdString();
            // Captures by value, so the strings outlive this branch until RunClosingBoxes calls
            // the action.
            act = [this, component, property, value] {
                EditInInspector(*monitor, component, property, value);
            };
        } else if (roll <= 5) {
            const QString component =
                Pick(random, std::vector<QString>{"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn6",
                                                  "BitBtn7", "RadioGroup1", "UpDown1"});
            // Offered already selects the component in the inspector while the step is drawn. When
            // it comes back empty, Choose failed, and the later EditInInspector fails the same way
            // and changes nothing.
            const QStringList offered = Offered(*monitor, component, "OnClick");
            const QString handler =
                offered.isEmpty()
                    ? QString()
                    : Pick(random, std::vector<QString>(offered.begin(), offered.end()));
            done = "bind " + component.toStdString() + ".OnClick = " + handler.toStdString();
            act = [this, component, handler] {
                EditInInspector(*monitor, component, "OnClick", handler);
            };
        } else if (roll == 6) {
            done = "reset bindings";
            act = [this] { monitor->Inspector()->ResetButton()->click(); };
        } else if (roll <= 9) {
            const QString name = Pick(random, buttons);
            done = "click " + name.toStdString();
            // The button is looked up by name on the form at the time of the click, not when the
            // step is drawn.
            act = [name] { Click(Form1->FindComponent(name.toStdString())); };
        } else if (roll == 10) {
            // All three numbers are drawn whether an arrow or a radio item is chosen, so this
            // branch always uses the same number of draws.
            const bool up = std::uniform_int_distribution<int>(0, 1)(random) == 1;
            const int item = std::uniform_int_distribution<int>(0, 1)(random);
            const bool arrow = std::uniform_int_distribution<int>(0, 1)(random) == 1;
            done = arrow ? (up ? "arrow up" : "arrow down") : "radio " + std::to_string(item);
            act = [arrow, up, item] {
                if (arrow) {
                    wintest::ClickArrow(up ? btNext : btPrev);
                } else {
                    wintest::ClickRadioItem(item);
                }
            };
        } else {
            const QString text =
                Pick(random,
                     std::vector<QString>{"", "Hallo Welt", QStringLiteral("\u00C4rger 42 \u00DF"),
                                          QStringLiteral("\U0001F600\u200F"), "zz", "a"});
            done = "paste '" + text.toStdString() + "'";
            act = [text] { wintest::PasteReplacingAll(Form1->Memo1, text); };
        }
        // Every action runs through RunClosingBoxes; Unsound then checks that no modal box is left
        // open.
        wintest::RunClosingBoxes(act);
        Settle();
        return done;
    }

    // What must hold whatever the learner did; memo2Before is what Memo2
    // showed before the step.
    std::string Unsound(const std::string& memo2Before) const {
        std::ostringstream out;
        if (QApplication::activeModalWidget() != nullptr) {
            out << "a box is still open; ";
        }
        if (!Form1->Handle()->window()->isVisible() || !Form1->Handle()->window()->isEnabled()) {
            out << "the window is gone or blocked; ";
        }
        // CleanLength is an int32, so the string's size is cast before the compare; the text must
        // also hold only A to Z.
        if (CleanLength != static_cast<std::int32_t>(CleanText.size()) || !OnlyLetters(CleanText)) {
            out << "CleanText and CleanLength disagree; ";
        }
        // The stored clean text must equal what workbench::CleanInput makes of the stored input
        // now, whatever the steps changed.
        if (InputLength != static_cast<std::int32_t>(InputText.size()) ||
            workbench::CleanInput(InputText).text != CleanText) {
            out << "CleanText is not the cleaning of InputText; ";
        }
        if (!OnlyLetters(OutputText)) {
            out << "OutputText holds more than letters; ";
        }
        // Cleaning an empty input runs no pass, so Memo2 keeps what it showed
        // (a text the grouping button brought back after the memos were
        // emptied, say) while the clean text is empty.
        const std::string memo2 = wintest::MemoShown(Form1->Memo2);
        const bool keptByAnEmptyCleaning = CleanText.empty() && memo2 == memo2Before;
        if (memo2 != "" && memo2 != CleanText && memo2 != workbench::GroupInFives(CleanText) &&
            !keptByAnEmptyCleaning) {
            // substr(0, 40) keeps long texts out of the message; shorter texts are printed whole.
            out << "Memo2 shows neither the clean text nor its groups (\"" << memo2.substr(0, 40)
                << "\", clean text \"" << CleanText.substr(0, 40) << "\"); ";
        }
        const std::string memo3 = wintest::MemoShown(Form1->Memo3);
        if (memo3 != "" && memo3 != OutputText && memo3 != workbench::GroupInFives(OutputText)) {
            out << "Memo3 shows neither the output text nor its groups; ";
        }
        for (TEdit* length : {Form1->Edit3, Form1->Edit4}) {
            const std::string shown = wintest::EditShown(length);
            // "?" is accepted as a length box's text; anything else must be a non-empty run of
            // digits.
            if (shown != "?" && !OnlyDigits(shown)) {
                out << length->Name() << " shows no length; ";
            }
        }
        return out.str();
    }
};

TEST_F(LearnerWalk, EveryStepLeavesTheProgramSoundAndClosable) {
    // Fewer steps on a slow build. The environment variables override both the count and the fixed
    // seed.
    int steps = wintest::SlowBuild() ? 150 : 400;
    unsigned seed = 20261217;
    if (qEnvironmentVariableIsSet("QUENDREL_WALK_STEPS")) {
        // qEnvironmentVariableIntValue yields 0 for a value that is not a number, so such a
        // setting runs no steps at all.
        steps = qEnvironmentVariableIntValue("QUENDREL_WALK_STEPS");
    }
    if (qEnvironmentVariableIsSet("QUENDREL_WALK_SEED")) {
        // A negative seed wraps around in the cast to unsigned, but it is still repeatable.
        seed = static_cast<unsigned>(qEnvironmentVariableIntValue("QUENDREL_WALK_SEED"));
    }
    std::mt19937 random(seed);
    // The monitor is activated once at the start; the driver's edits do not switch windows
    // themselves.
    ActivateMonitor();
    std::vector<std::string> log;
    for (int step = 1; step <= steps; ++step) {
        // Read before the step, so Unsound can tell a Memo2 that an empty cleaning left alone from
        // a wrong one.
        const std::string memo2Before = wintest::MemoShown(Form1->Memo2);
        log.push_back(Step(random));
        const std::string unsound = Unsound(memo2Before);
        if (!unsound.empty()) {
            std::ostringstream recent;
            // Lists at most the last 15 steps, numbered from 1 to match the step count; a failure
            // at step 40 lists steps 26 to 40.
            for (std::size_t i = log.size() > 15 ? log.size() - 15 : 0; i < log.size(); ++i) {
                recent << "  " << i + 1 << ": " << log[i] << "\n";
            }
            // Names the seed and the step, so the failing run can be repeated with the two
            // environment variables.
            FAIL() << "seed " << seed << ", step " << step << ": " << unsound << "\n"
                   << recent.str();
        }
    }
    // After the walk the window must still close; a box left blocking it would keep it visible.
    Form1->Close();
    Settle();
    EXPECT_FALSE(Form1->Handle()->window()->isVisible());
}

} // namespace
} // namespace montest
