// "Vorhersage": each click of the road held for a prediction and judged
// against what its handler's steps change; Abbrechen drops the event.
#include "monitor/PredictionBox.h"
#include "monitor/PredictionMode.h"
#include "monitor_fixture.h"
#include "tests/common/heard_announcements.h"
#include "vcl/EventRecord.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace montest {
namespace {

using wintest::Click;
using wintest::Settle;

// Cleans "Hallo Welt": nine letters, so that groups of five differ from the block.
void CleanHallo() {
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo Welt"));
    Click(Form1->BitBtn3);
    Settle();
}

void CleanAndEncryptHallo() {
    CleanHallo();
    Click(Form1->BitBtn2);
    Settle();
}

struct HeldClick {
    const char* name;
    std::function<void()> prepare; // with the mode off
    std::function<void()> click;
    bool handlerRuns;
    // What the handler's steps change in that state.
    QStringList changes;
};

std::vector<HeldClick> RoadClicks() {
    return {
        {"Bereinigen",
         [] { wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo")); },
         [] { Click(Form1->BitBtn3); },
         true,
         // Enabled of Encrypt, Bereinigen and grouping, both lengths (edit
         // and panel), the clean text.
         {"BitBtn2.Enabled", "Memo2.Text", "BitBtn3.Enabled", "BitBtn4.Enabled", "Edit4.Text",
          "Edit3.Text", "StatusBar1.Panels[5].Text", "StatusBar1.Panels[7].Text"}},
        {"Encrypt",
         CleanHallo,
         [] { Click(Form1->BitBtn2); },
         true,
         // BitBtn7 is enabled from the start, so only Encrypt and Wiederholen change.
         {"BitBtn2.Enabled", "Memo3.Text", "BitBtn6.Enabled"}},
        {"Gruppen",
         CleanHallo,
         [] { Click(Form1->BitBtn4); },
         true,
         {"Memo2.Text", "BitBtn4.Caption"}},
        {"AusgabeGruppen",
         CleanAndEncryptHallo,
         [] { Click(Form1->BitBtn7); },
         true,
         {"Memo3.Text", "BitBtn7.Caption"}},
        {"Wiederholen",
         CleanAndEncryptHallo,
         [] { Click(Form1->BitBtn6); },
         true,
         // Encrypt is disabled already; the captions are as designed.
         {"Memo1.Text", "Memo2.Text", "BitBtn3.Enabled", "Edit4.Text", "Memo3.Text", "Edit3.Text"}},
        {"PfeilHoch",
         [] {},
         [] { wintest::ClickArrow(btNext); },
         true,
         // The position moves before the handler, so it is no change of its.
         {"Edit1.Text", "Edit2.Text", "StringGrid1.Cells", "StatusBar1.Panels[1].Text"}},
        {"Decrypt",
         [] {},
         [] { wintest::ClickRadioItem(1); },
         true,
         {"Memo1.Text", "BitBtn2.Caption", "StringGrid1.Cells", "StatusBar1.Panels[1].Text",
          "StatusBar1.Panels[3].Text"}},
        {"DeaktiviertesEncrypt", [] {}, [] { Click(Form1->BitBtn2); }, false, {}},
    };
}

enum class Guess { AllRight, OneMissed, OneExtra, NothingTicked };

struct Prediction {
    const char* name;
    Guess guess;
};

const Prediction kPredictions[] = {{"AllesRichtig", Guess::AllRight},
                                   {"EinesUebersehen", Guess::OneMissed},
                                   {"EinesZuviel", Guess::OneExtra},
                                   {"NichtsAngekreuzt", Guess::NothingTicked}};

bool Heard(const HeardAnnouncements& heard, const QString& part) {
    return std::any_of(heard.messages.begin(), heard.messages.end(),
                       [&](const QString& message) { return message.contains(part); });
}

std::string Joined(const HeardAnnouncements& heard) {
    QStringList all(heard.messages.begin(), heard.messages.end());
    return all.join('\n').toStdString();
}

// A property no handler of the road changes.
const QString kNeverChanged = QStringLiteral("BitBtn1.Caption");

class PredictionTest : public MonitorTest {
protected:
    void TurnOn() {
        ActivateMonitor();
        QTest::keyClick(monitor.get(), Qt::Key_F9);
        ASSERT_TRUE(monitor->Prediction()->On());
        ActivateMain();
    }

    // The box's answer, given when it opens: tick, then press a button.
    void Answer(std::function<void(monitor::PredictionBox&)> fill, bool run = true) {
        monitor->Prediction()->WhenAsking([this, fill, run](monitor::PredictionBox& box) {
            asked << box.Question();
            fill(box);
            QTimer::singleShot(0, &box, [&box, run] {
                QTest::mouseClick(run ? box.RunButton() : box.CancelButton(), Qt::LeftButton);
            });
        });
    }

    // The verdict rows of the newest entry, without the headline.
    QStringList VerdictOfLast() {
        const QStringList entries = Entries();
        const QStringList rows = monitor->RowsOf(static_cast<int>(entries.size()) - 1);
        const auto head = rows.indexOf(QRegularExpression(QStringLiteral("^Vorhersage: .*")));
        QStringList verdict;
        for (qsizetype i = head < 0 ? rows.size() : head + 1; i < rows.size(); ++i) {
            verdict << rows[i].trimmed();
        }
        return verdict;
    }

    QStringList asked;
};

TEST_F(PredictionTest, EachClickOfTheRoadIsJudgedPropertyByProperty) {
    for (const HeldClick& click : RoadClicks()) {
        for (const Prediction& prediction : kPredictions) {
            SCOPED_TRACE(std::string(click.name) + " / " + prediction.name);
            // A fresh start for each case, as a learner's next try.
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
            click.prepare();
            Settle();
            TurnOn();

            QStringList ticked = click.changes;
            bool handler = click.handlerRuns;
            switch (prediction.guess) {
            case Guess::AllRight:
                break;
            case Guess::OneMissed:
                if (ticked.isEmpty()) {
                    handler = !handler; // nothing to miss but the question itself
                } else {
                    ticked.removeFirst();
                }
                break;
            case Guess::OneExtra:
                ticked << kNeverChanged;
                break;
            case Guess::NothingTicked:
                ticked.clear();
                handler = false;
                break;
            }
            Answer([&](monitor::PredictionBox& box) {
                box.Tick(QStringLiteral("Handler"), handler);
                for (const QString& name : ticked) {
                    EXPECT_TRUE(box.Tick(name, true)) << name.toStdString();
                }
            });
            click.click();
            Settle();

            // The expected rows, from the steps: the question first, then
            // each changed or ticked property in the checklist's order.
            QStringList expected;
            const QString question = click.handlerRuns
                                         ? QStringLiteral("Handler aufgerufen: ")
                                         : QStringLiteral("Kein Handler aufgerufen: ");
            if (handler == click.handlerRuns) {
                expected << question + "richtig vorhergesagt";
            } else {
                expected << question + (click.handlerRuns
                                            ? QStringLiteral("\u00FCbersehen")
                                            : QStringLiteral("vorhergesagt war ein Aufruf"));
            }
            // In the checklist's order: the form's components as created.
            for (const monitor::Watched& w : monitor::WatchedProperties(*Form1)) {
                const QString name = w.component + '.' + w.property;
                if (click.changes.contains(name)) {
                    expected << name + ": " +
                                    (ticked.contains(name) ? QStringLiteral("richtig vorhergesagt")
                                                           : QStringLiteral("\u00FCbersehen"));
                } else if (ticked.contains(name)) {
                    expected << name + QStringLiteral(": nicht ge\u00E4ndert");
                }
            }
            const QStringList verdict = VerdictOfLast();
            EXPECT_EQ(verdict.join('\n').toStdString(), expected.join('\n').toStdString());
            const bool allRight = prediction.guess == Guess::AllRight ||
                                  (prediction.guess == Guess::NothingTicked && !click.handlerRuns);
            EXPECT_EQ(Entries().back().endsWith(
                          allRight ? QStringLiteral("Vorhersage: richtig")
                                   : QStringLiteral("Vorhersage: nicht ganz richtig")),
                      true)
                << Entries().back().toStdString();
            EXPECT_EQ(monitor->TallyText().toStdString(),
                      allRight ? "Vorhersagen: 1 von 1 richtig" : "Vorhersagen: 0 von 1 richtig");
        }
    }
}

TEST_F(PredictionTest, TheBoxNamesEventAndHandlerAndTheVerdictIsHeard) {
    HeardAnnouncements heard;
    TurnOn();
    wintest::TypeReplacingAll(Form1->Memo1, QStringLiteral("Hallo"));
    Answer([](monitor::PredictionBox& box) { box.Tick(QStringLiteral("Memo2.Text"), true); });
    Click(Form1->BitBtn3);
    Settle();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Vorhersage: Klick auf BitBtn3 \u201EBereinigen\u201C "
                                       "\u2192 TForm1.BitBtn3Click. Was wird sich \u00E4ndern?"));
    EXPECT_TRUE(Heard(heard, asked[0])) << Joined(heard);
    EXPECT_TRUE(Heard(heard, QStringLiteral("Vorhersage nicht ganz richtig: ")) &&
                Heard(heard, QStringLiteral("BitBtn2.Enabled: \u00FCbersehen")))
        << Joined(heard);
    EXPECT_TRUE(Heard(heard, QStringLiteral("Vorhersagen: 0 von 1 richtig"))) << Joined(heard);
}

TEST_F(PredictionTest, TheChecklistIsTickedAndRunByKeyboard) {
    HeardAnnouncements heard;
    TurnOn();
    monitor->Prediction()->WhenAsking([this](monitor::PredictionBox& box) {
        QTimer::singleShot(0, &box, [&box] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            QTreeWidget* list = box.Checklist();
            // The handler's question is first and ticked; down past the first
            // component (the status bar) to its first panel.
            EXPECT_EQ(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Space); // the handler: unticked
            QTest::keyClick(list, Qt::Key_Down);  // StatusBar1
            QTest::keyClick(list, Qt::Key_Down);  // its Panels[0].Text
            QTest::keyClick(list, Qt::Key_Space);
            // A screen reader reads whether a line is ticked in its name.
            EXPECT_EQ(list->currentItem()->data(0, Qt::AccessibleTextRole).toString().toStdString(),
                      "StatusBar1.Panels[0].Text: angekreuzt");
            EXPECT_EQ(
                list->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString().toStdString(),
                "Ein Handler wird aufgerufen: nicht angekreuzt");
            QTest::keyClick(list, Qt::Key_Return);
        });
        asked << box.Question();
    });
    Click(Form1->BitBtn2); // disabled: no handler runs
    Settle();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(VerdictOfLast().join('\n').toStdString(),
              "Kein Handler aufgerufen: richtig vorhergesagt\n"
              "StatusBar1.Panels[0].Text: nicht ge\u00E4ndert");
    // Each tick is heard too, once.
    EXPECT_EQ(std::count(heard.messages.begin(), heard.messages.end(),
                         QStringLiteral("StatusBar1.Panels[0].Text: angekreuzt")),
              1)
        << Joined(heard);
    EXPECT_TRUE(Heard(heard, QStringLiteral("Ein Handler wird aufgerufen: nicht angekreuzt")))
        << Joined(heard);
}

TEST_F(PredictionTest, AbbrechenDropsTheEventAndNothingChanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> clicks = {
        {"Bereinigen", [] { Click(Form1->BitBtn3); }},
        {"PfeilHoch", [] { wintest::ClickArrow(btNext); }},
        {"Decrypt", [] { wintest::ClickRadioItem(1); }},
        {"Schliessen", [] { Click(Form1->BitBtn1); }},
    };
    TurnOn();
    for (const auto& [name, click] : clicks) {
        SCOPED_TRACE(name);
        const wintest::Observation before = wintest::Observe();
        const auto entries = Entries().size();
        Answer([](monitor::PredictionBox& box) { box.Tick(QStringLiteral("Memo3.Text"), true); },
               false);
        click();
        Settle();
        EXPECT_EQ(wintest::Observe(), before);
        EXPECT_TRUE(Form1->Handle()->window()->isVisible());
        const QStringList after = Entries();
        ASSERT_EQ(static_cast<std::size_t>(after.size()), entries + 1);
        EXPECT_TRUE(after.back().endsWith(
            QStringLiteral("in der Vorhersage abgebrochen \u2013 kein Handler aufgerufen")))
            << after.back().toStdString();
    }
    EXPECT_EQ(monitor->Prediction()->Made(), 0);
}

// An up-down at its limit gives no click, and a radio group none for the
// item already chosen: no event, so nothing is held and nothing counted. The
// list names each with its reason, as with the mode off.
TEST_F(PredictionTest, AnArrowAtItsLimitAndTheChosenItemAreNotHeld) {
    struct NoEvent {
        const char* name;
        std::function<void()> prepare; // with the mode off
        std::function<void()> click;
        QString reason;
    };
    const std::vector<NoEvent> cases = {
        {"PfeilRunterBeiB", [] {}, [] { wintest::ClickArrow(btPrev); },
         QStringLiteral("UpDown1 steht schon am unteren Ende (66) \u2013 kein Handler aufgerufen")},
        {"PfeilHochBeiZ", [] { Form1->UpDown1->SetPosition(90); },
         [] { wintest::ClickArrow(btNext); },
         QStringLiteral("UpDown1 steht schon am oberen Ende (90) \u2013 kein Handler aufgerufen")},
        {"EncryptSchonGewaehlt", [] {}, [] { wintest::ClickRadioItem(0); },
         QStringLiteral(
             "\u201EEncrypt\u201C ist schon gew\u00E4hlt \u2013 kein Handler aufgerufen")},
    };
    for (const NoEvent& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        c.prepare();
        Settle();
        TurnOn();
        Answer([](monitor::PredictionBox&) {}, false);
        const wintest::Observation before = wintest::Observe();
        const auto entries = Entries().size();
        c.click();
        Settle();
        EXPECT_TRUE(asked.isEmpty()) << asked.join('\n').toStdString();
        EXPECT_EQ(wintest::Observe(), before);
        const QStringList after = Entries();
        ASSERT_EQ(static_cast<std::size_t>(after.size()), entries + 1);
        EXPECT_TRUE(after.back().endsWith(c.reason)) << after.back().toStdString();
        EXPECT_EQ(monitor->Prediction()->Made(), 0);
    }
}

// The main window as it draws itself now.
QImage MainWindowPicture() {
    Settle();
    return Form1->Handle()->window()->grab().toImage();
}

// How many pixels differ; all of them where the sizes differ.
qsizetype DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return std::max(a.width() * a.height(), b.width() * b.height());
    }
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

TEST_F(PredictionTest, TheMainWindowLooksAndSpeaksAsWithTheModeOff) {
    // Encrypt after Bereinigen with the mode off: the window before, while
    // another window has the keyboard (it draws no focus mark then), after,
    // and what it announced.
    CleanHallo();
    const QImage offBefore = MainWindowPicture();
    ActivateMonitor();
    const QImage offInactive = MainWindowPicture();
    ActivateMain();
    auto heard = std::make_unique<HeardAnnouncements>();
    Click(Form1->BitBtn2);
    const QImage offAfter = MainWindowPicture();
    const std::vector<QString> offHeard = std::exchange(heard, {})->messages;
    ASSERT_GT(DifferingPixels(offBefore, offAfter), 0) << "Encrypt changed nothing to see";

    // The same with the mode on: switched on, the box open, the verdict shown.
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    CleanHallo();
    TurnOn();
    EXPECT_EQ(DifferingPixels(MainWindowPicture(), offBefore), 0) << "Vorhersage switched on";
    QImage whileAsked;
    monitor->Prediction()->WhenAsking([&whileAsked](monitor::PredictionBox& box) {
        box.Tick(QStringLiteral("Memo3.Text"), true);
        QTimer::singleShot(0, &box, [&box, &whileAsked] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            whileAsked = MainWindowPicture();
            QTest::mouseClick(box.RunButton(), Qt::LeftButton);
        });
    });
    heard = std::make_unique<HeardAnnouncements>();
    Click(Form1->BitBtn2);
    EXPECT_EQ(DifferingPixels(whileAsked, offInactive), 0) << "the box open";
    ASSERT_FALSE(VerdictOfLast().isEmpty());
    // The keyboard is back in the main window, its focus mark where it was.
    EXPECT_EQ(QApplication::activeWindow(), Form1->Handle()->window());
    EXPECT_EQ(DifferingPixels(MainWindowPicture(), offAfter), 0) << "after the verdict";
    // Everything said with the mode off is said (the box and the verdict besides).
    for (const QString& message : offHeard) {
        EXPECT_TRUE(Heard(*heard, message)) << message.toStdString() << "\n" << Joined(*heard);
    }
}

} // namespace
} // namespace montest
