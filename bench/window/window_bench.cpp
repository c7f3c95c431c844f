// Times each click of the road through the window on a long pasted text of
// 100 KB, 1 MB and 10 MB, with the repaint it causes, beside what the toolkit
// itself needs to show the same result once in a plain editor of the memo's
// size. Prints a table and whether each click stays within its budget: at
// 10 MB at most 0.1 times the toolkit's cost, at 1 MB under 100 ms.
//
//   window_bench [repeats]        (QT_QPA_PLATFORM defaults to offscreen)
//   window_bench memory [MB]      the road alone at 10 MB (or MB), then the
//                                 process's peak resident memory (goal at
//                                 10 MB: at most 300 MB)
//   window_bench monitor [repeats [MB...]]  the road's clicks at 1 MB and
//                                 10 MB (or the sizes given) with the event
//                                 monitor closed and open beside the window
//                                 (goal: open at most 1.2 times closed)
#include "monitor/EventMonitor.h"
#include "quendrel.h"
#include "shown_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// German prose of our own, with umlauts, sharp s, a few digits and the usual
// punctuation; paragraphs end in line breaks.
std::string Prose(std::size_t bytes) {
    // Each piece is cycled in turn and only the last ends in a line break, so a paragraph is eight
    // pieces long. A literal is split right after an escape because a hex escape would otherwise
    // swallow the next letter when that letter is itself a hex digit.
    static const char* const sentences[] = {
        "Am fr\xFChen Morgen zog der Ritter mit seinem Knappen \xFC"
        "ber die Br\xFC"
        "cke, ",
        "und die Sonne stand noch tief \xFC"
        "ber den Feldern. ",
        "In der gro\xDF"
        "en Halle warteten 12 G\xE4ste auf das Fest, ",
        "w\xE4hrend drau\xDF"
        "en der Regen gegen die Mauern schlug. ",
        "\"Wer lange z\xF6gert, verliert den Mut\", sagte die alte K\xF6"
        "chin, ",
        "doch niemand h\xF6rte ihr zu; alle sahen nur auf das Tor. ",
        "Im Jahr 1247 war die Burg zum dritten Mal verteidigt worden, ",
        "und jeder kannte die Geschichten von damals auswendig.\r\n",
    };
    std::string text;
    // The loop overshoots by at most one piece, which is shorter than 128 bytes, so the string
    // never reallocates while it grows.
    text.reserve(bytes + 128);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += sentences[i % std::size(sentences)];
    }
    // The cut falls wherever the byte count lands, even in the middle of a sentence or between the
    // carriage return and its line feed.
    text.resize(bytes);
    return text;
}

// Latin-1 turns each byte into exactly one character, so the QString has as many characters as the
// string has bytes, umlauts included.
QString ToQString(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// The memo's handle is used directly when it is the editor itself; otherwise its first descendant
// of that type is used.
QPlainTextEdit* EditorOf(TMemo* memo) {
    if (auto* editor = qobject_cast<QPlainTextEdit*>(memo->Handle())) {
        return editor;
    }
    return memo->Handle()->findChild<QPlainTextEdit*>();
}

// Posted events go out first, then the loop handles what they caused, so the layout and update
// work that a click or a setPlainText queues falls inside the timed span.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}

// nsecsElapsed gives sub-millisecond resolution, which the fast clicks at 100 KB need.
double Milliseconds(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The vector is a copy, so callers keep their order; with an even count the upper middle is taken,
// for example 1, 2, 3, 4 gives 3. Every caller records at least one run first.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A click as the user makes it, until the window has repainted.
double TimedClick(TBitBtn* button) {
    // The settle and the full window repaint are inside the timing, so work the handler only
    // queues is still counted.
    return Milliseconds([button] {
        QTest::mouseClick(button->Handle(), Qt::LeftButton);
        Settle();
        Form1->Handle()->window()->repaint();
    });
}

// The toolkit's own cost: the same text shown once in a plain editor made
// like the memo.
double ShowOnce(TMemo* like, const std::string& text) {
    // A fresh editor copies the memo editor's font, both wrap modes, scroll bar policy and size,
    // and it is shown and settled before the timer starts, so only setting and painting the text
    // is measured; it is destroyed on return.
    QPlainTextEdit* model = EditorOf(like);
    QPlainTextEdit editor;
    editor.setFont(model->font());
    editor.setLineWrapMode(model->lineWrapMode());
    editor.setWordWrapMode(model->wordWrapMode());
    editor.setVerticalScrollBarPolicy(model->verticalScrollBarPolicy());
    editor.resize(model->size());
    editor.show();
    Settle();
    const QString shown = ToQString(text);
    return Milliseconds([&] {
        editor.setPlainText(shown);
        Settle();
        editor.repaint();
    });
}

// A space goes before each character whose index is a multiple of five, except the first:
// "ABCDEFGHIJK" becomes "ABCDE FGHIJ K", at most one extra byte per five.
std::string Grouped(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 5);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i % 5 == 0) {
            out += ' ';
        }
        out += text[i];
    }
    return out;
}

// The button and memo are pointers to members of TForm1, resolved against Form1 at each click;
// result is called after the click, so it reads the global texts as the click left them.
struct Click {
    const char* name;
    TBitBtn* TForm1::*button;
    TMemo* TForm1::*memo;
    std::function<std::string()> result; // what the memo shows after it
    // Only the reset row has no memo, so it alone has no base and no ratio.
    bool hasBase() const { return memo != nullptr; }
};

// Samples of one click at one size: the click's own times and, beside them, the toolkit's time for
// showing the same result.
struct Figures {
    std::vector<double> click, base;
};

// ru_maxrss is a high-water mark that never falls, so each reading is the peak so far, not the
// current use.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The click gives the memo the focus, and select-all before the paste replaces the previous text,
// so each run starts from the same input.
void PasteIntoMemo1(const QString& text) {
    QPlainTextEdit* input = EditorOf(Form1->Memo1);
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(input->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    Settle();
    Form1->Handle()->window()->repaint();
}

// The whole road once, as the user goes it, and what the process needed.
int RoadMemory(std::size_t megabytes) {
    // The peak is read before and after the paste so that the click road's share can be told apart
    // from the paste's share.
    const double atStart = PeakMegabytes();
    PasteIntoMemo1(ToQString(Prose(megabytes << 20)));
    const double afterPaste = PeakMegabytes();
    // The same seven clicks as the timed table, in its order, so BitBtn4 and BitBtn7 are each
    // clicked twice.
    for (TBitBtn* button : {Form1->BitBtn3, Form1->BitBtn2, Form1->BitBtn4, Form1->BitBtn4,
                            Form1->BitBtn7, Form1->BitBtn7, Form1->BitBtn6}) {
        TimedClick(button);
    }
    const double peak = PeakMegabytes();
    std::printf("Road at %zu MB: peak resident memory %.0f MB (window shown %.0f MB, after the "
                "paste %.0f MB); goal at 10 MB: at most 300 MB\n",
                megabytes, peak, atStart, afterPaste);
    return 0;
}

// The road's clicks with the monitor closed and open, turn about, so that
// both meet the same state of the machine.
int MonitorCost(int repeats, const std::vector<std::size_t>& sizes) {
    // The road and its names are parallel arrays, matched by index.
    QWidget* monitor = monitor::EventMonitorOf(*Form1);
    TBitBtn* TForm1::*const road[] = {&TForm1::BitBtn3, &TForm1::BitBtn2, &TForm1::BitBtn4,
                                      &TForm1::BitBtn4, &TForm1::BitBtn7, &TForm1::BitBtn7,
                                      &TForm1::BitBtn6};
    const char* names[] = {"clean (BitBtn3)", "encrypt (BitBtn2)",     "groups of 5 (BitBtn4)",
                           "block (BitBtn4)", "groups of 5 (BitBtn7)", "block (BitBtn7)",
                           "reset (BitBtn6)"};
    std::printf("Window road with the event monitor closed and open, median of %d runs, "
                "milliseconds (click = mouse click until both windows have repainted)\n\n",
                repeats);
    std::printf("%-24s %5s %10s %10s %7s\n", "", "size", "closed", "open", "ratio");
    bool allMet = true;
    for (const std::size_t megabytes : sizes) {
        const QString prose = ToQString(Prose(megabytes << 20));
        std::vector<std::vector<double>> closed(std::size(road)), open(std::size(road));
        double closedTotal = 0;
        double openTotal = 0;
        for (int r = 0; r < repeats; ++r) {
            // Within each repeat the closed pass runs before the open one, so the two alternate
            // across repeats.
            for (const bool shown : {false, true}) {
                if (shown) {
                    monitor->show();
                    if (!QTest::qWaitForWindowExposed(monitor)) {
                        std::fprintf(stderr, "the event monitor did not show\n");
                        return 1;
                    }
                    Form1->Handle()->window()->activateWindow();
                } else {
                    monitor->hide();
                }
                // The text is pasted again before every pass, so each pass starts from the same
                // input whatever the previous reset left.
                PasteIntoMemo1(prose);
                for (std::size_t c = 0; c < std::size(road); ++c) {
                    // Only the open case adds the monitor's repaint, so the difference between the
                    // columns is what the monitor costs.
                    const double ms = Milliseconds([&] {
                        TimedClick(Form1->*road[c]);
                        if (shown) {
                            monitor->repaint();
                        }
                    });
                    (shown ? open : closed)[c].push_back(ms);
                }
            }
        }
        for (std::size_t c = 0; c < std::size(road); ++c) {
            const double a = Median(closed[c]);
            const double b = Median(open[c]);
            closedTotal += a;
            openTotal += b;
            std::printf("%-24s %3zuM %10.2f %10.2f %7.3f\n", names[c], megabytes, a, b, b / a);
        }
        // The road's ratio is the sum of the click medians: closed 50 ms against open 58 ms gives
        // 1.16, which meets the goal.
        const double ratio = openTotal / closedTotal;
        const bool met = ratio <= 1.2;
        allMet = allMet && met;
        std::printf("%-24s %3zuM %10.2f %10.2f %7.3f  goal <= 1.2x: %s\n\n", "whole road",
                    megabytes, closedTotal, openTotal, ratio, met ? "met" : "MISSED");
    }
    std::printf("%s\n", allMet ? "all goals met" : "some goals missed");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A first argument that is neither word is read as a repeat count; atoi gives 0 for text it
    // cannot read, and the clamp raises that to 1.
    const bool memoryOnly = argc > 1 && std::string(argv[1]) == "memory";
    const bool monitorCost = argc > 1 && std::string(argv[1]) == "monitor";
    const int repeats =
        !memoryOnly && !monitorCost && argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QWidget* window = ShowMainWindow();
    if (window == nullptr) {
        return 1;
    }
    if (monitorCost) {
        std::vector<std::size_t> sizes;
        // In monitor mode, argv[2] is the repeat count and every argument after it is a size in
        // MB.
        for (int i = 3; i < argc; ++i) {
            sizes.push_back(static_cast<std::size_t>(std::max(1, std::atoi(argv[i]))));
        }
        if (sizes.empty()) {
            sizes = {1, 10};
        }
        const int status = MonitorCost(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3, sizes);
        delete Form1;
        Form1 = nullptr;
        return status;
    }
    if (memoryOnly) {
        const std::size_t megabytes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
        const int status = RoadMemory(megabytes);
        delete Form1;
        Form1 = nullptr;
        return status;
    }

    // The order matters: each click works on what the click before it left, and the second BitBtn4
    // and BitBtn7 clicks expect the ungrouped block that follows the grouped one.
    const std::vector<Click> road = {
        {"clean (BitBtn3)", &TForm1::BitBtn3, &TForm1::Memo2, [] { return CleanText; }},
        {"encrypt (BitBtn2)", &TForm1::BitBtn2, &TForm1::Memo3, [] { return OutputText; }},
        {"groups of 5 (BitBtn4)", &TForm1::BitBtn4, &TForm1::Memo2,
         [] { return Grouped(CleanText); }},
        {"block (BitBtn4)", &TForm1::BitBtn4, &TForm1::Memo2, [] { return CleanText; }},
        {"groups of 5 (BitBtn7)", &TForm1::BitBtn7, &TForm1::Memo3,
         [] { return Grouped(OutputText); }},
        {"block (BitBtn7)", &TForm1::BitBtn7, &TForm1::Memo3, [] { return OutputText; }},
        // Clears the three memos: nothing to show, so no base to compare with.
        {"reset (BitBtn6)", &TForm1::BitBtn6, nullptr, {}},
    };
    const std::size_t sizes[] = {100 * 1024, 1024 * 1024, 10 * 1024 * 1024};
    std::vector<std::vector<Figures>> figures(std::size(sizes), std::vector<Figures>(road.size()));
    std::vector<std::vector<double>> pastes(std::size(sizes));

    for (std::size_t s = 0; s < std::size(sizes); ++s) {
        const QString prose = ToQString(Prose(sizes[s]));
        // The toolkit needs seconds per display at 10 MB: one run there.
        const int runs = sizes[s] > (1U << 20) ? 1 : repeats;
        for (int r = 0; r < runs; ++r) {
            // The paste is timed on its own row, and each base is measured in a separate editor,
            // so it leaves the memos unchanged for the next click.
            pastes[s].push_back(Milliseconds([&] { PasteIntoMemo1(prose); }));
            for (std::size_t c = 0; c < road.size(); ++c) {
                figures[s][c].click.push_back(TimedClick(Form1->*road[c].button));
                if (road[c].hasBase()) {
                    figures[s][c].base.push_back(ShowOnce(Form1->*road[c].memo, road[c].result()));
                }
            }
        }
    }

    std::printf("Window road on pasted German prose, median of %d runs (1 run at 10 MB), "
                "milliseconds\n",
                repeats);
    std::printf("(click = mouse click until the window has repainted; base = the toolkit\n"
                " showing the same result once in a plain editor of the memo's size)\n\n");
    std::printf("%-24s", "");
    for (const char* size : {"100K", "1M", "10M"}) {
        std::printf(" %6s click %10s %6s", size, "base", "ratio");
    }
    std::printf("\n%-24s", "paste into Memo1");
    for (std::size_t s = 0; s < std::size(sizes); ++s) {
        std::printf(" %12.2f %10s %6s", Median(pastes[s]), "", "");
    }
    std::printf("\n");
    bool allMet = true;
    std::vector<std::string> verdicts;
    for (std::size_t c = 0; c < road.size(); ++c) {
        std::printf("%-24s", road[c].name);
        for (std::size_t s = 0; s < std::size(sizes); ++s) {
            const double click = Median(figures[s][c].click);
            if (road[c].hasBase()) {
                const double base = Median(figures[s][c].base);
                std::printf(" %12.2f %10.2f %6.3f", click, base, click / base);
            } else {
                std::printf(" %12.2f %10s %6s", click, "", "");
            }
        }
        std::printf("\n");
        // Index 1 is the 1 MB size and index 2 is the 10 MB size, the two sizes the budgets are
        // set for.
        const double oneMega = Median(figures[1][c].click);
        const bool fastEnough = oneMega < 100.0;
        // snprintf cuts a verdict to fit the 200 bytes, so an overlong name shortens the line
        // rather than overrunning it.
        char line[200];
        if (road[c].hasBase()) {
            const double ratio = Median(figures[2][c].click) / Median(figures[2][c].base);
            const bool cheapEnough = ratio <= 0.1;
            allMet = allMet && fastEnough && cheapEnough;
            std::snprintf(line, sizeof line,
                          "%-24s 10M: %.3fx base (goal <= 0.1x) %s; 1M: %.1f ms (goal < 100 ms) %s",
                          road[c].name, ratio, cheapEnough ? "met" : "MISSED", oneMega,
                          fastEnough ? "met" : "MISSED");
        } else {
            allMet = allMet && fastEnough;
            std::snprintf(line, sizeof line, "%-24s 1M: %.1f ms (goal < 100 ms) %s", road[c].name,
                          oneMega, fastEnough ? "met" : "MISSED");
        }
        verdicts.push_back(line);
    }
    std::printf("\n");
    for (const std::string& v : verdicts) {
        std::printf("%s\n", v.c_str());
    }
    std::printf("\n%s\n", allMet ? "all goals met" : "some goals missed");
    // The form is deleted while the application object still exists, and the pointer is reset.
    delete Form1;
    Form1 = nullptr;
    return 0;
}
