// Times each click of the road through the window on a long pasted text,
// with the repaint it causes, beside what the toolkit itself needs to show
// the same result once in a memo of the same size. Prints a table and
// whether each click stays within its budget.
//
//   window_bench [repeats]        (QT_QPA_PLATFORM defaults to offscreen)
#include "quendrel.h"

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
#include <vector>

namespace {

// German prose of our own, with umlauts, sharp s, a few digits and the usual
// punctuation; paragraphs end in line breaks.
std::string Prose(std::size_t bytes) {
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
    text.reserve(bytes + 128);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += sentences[i % std::size(sentences)];
    }
    text.resize(bytes);
    return text;
}

QString ToQString(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

QPlainTextEdit* EditorOf(TMemo* memo) {
    if (auto* editor = qobject_cast<QPlainTextEdit*>(memo->Handle())) {
        return editor;
    }
    return memo->Handle()->findChild<QPlainTextEdit*>();
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}

double Milliseconds(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A click as the user makes it, until the window has repainted.
double TimedClick(TBitBtn* button) {
    return Milliseconds([button] {
        QTest::mouseClick(button->Handle(), Qt::LeftButton);
        Settle();
        Form1->Handle()->window()->repaint();
    });
}

// The toolkit's own cost: the same text shown once in a plain editor made
// like the memo.
double ShowOnce(TMemo* like, const std::string& text) {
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

struct Click {
    const char* name;
    TBitBtn* TForm1::*button;
    TMemo* TForm1::*memo;
    std::function<std::string()> result; // what the memo shows after it
    bool hasBase() const { return memo != nullptr; }
};

struct Figures {
    std::vector<double> click, base;
};

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    QWidget* window = Form1->Handle()->window();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window never appeared\n");
        return 1;
    }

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
    const std::size_t sizes[] = {100 * 1024, 1024 * 1024};
    std::vector<std::vector<Figures>> figures(std::size(sizes), std::vector<Figures>(road.size()));
    std::vector<std::vector<double>> pastes(std::size(sizes));

    for (std::size_t s = 0; s < std::size(sizes); ++s) {
        const QString prose = ToQString(Prose(sizes[s]));
        for (int r = 0; r < repeats; ++r) {
            QPlainTextEdit* input = EditorOf(Form1->Memo1);
            pastes[s].push_back(Milliseconds([&] {
                QGuiApplication::clipboard()->setText(prose);
                QTest::mouseClick(input->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
                QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
                Settle();
                window->repaint();
            }));
            for (std::size_t c = 0; c < road.size(); ++c) {
                figures[s][c].click.push_back(TimedClick(Form1->*road[c].button));
                if (road[c].hasBase()) {
                    figures[s][c].base.push_back(ShowOnce(Form1->*road[c].memo, road[c].result()));
                }
            }
        }
    }

    std::printf("Window road on pasted German prose, median of %d runs, milliseconds\n", repeats);
    std::printf("(click = mouse click until the window has repainted; base = the toolkit\n"
                " showing the same result once in a plain editor of the memo's size)\n\n");
    std::printf("%-24s %10s %10s %7s %10s %10s %7s\n", "", "100K click", "base", "ratio",
                "1M click", "base", "ratio");
    std::printf("%-24s %10.2f %10s %7s %10.2f\n", "paste into Memo1", Median(pastes[0]), "", "",
                Median(pastes[1]));
    bool allMet = true;
    std::vector<std::string> verdicts;
    for (std::size_t c = 0; c < road.size(); ++c) {
        if (!road[c].hasBase()) {
            std::printf("%-24s %10.2f %10s %7s %10.2f\n", road[c].name, Median(figures[0][c].click),
                        "", "", Median(figures[1][c].click));
            continue;
        }
        const double small = Median(figures[0][c].click), smallBase = Median(figures[0][c].base);
        const double large = Median(figures[1][c].click), largeBase = Median(figures[1][c].base);
        std::printf("%-24s %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f\n", road[c].name, small,
                    smallBase, small / smallBase, large, largeBase, large / largeBase);
        const double growth = large / small, baseGrowth = largeBase / smallBase;
        const bool withinCost = large <= 3.0 * largeBase;
        const bool withinGrowth = growth <= 1.5 * baseGrowth;
        allMet = allMet && withinCost && withinGrowth;
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-24s 1M: %.2fx base (goal <= 3x) %s; growth 100K->1M %.2fx vs base "
                      "%.2fx (goal <= 1.5x base's) %s",
                      road[c].name, large / largeBase, withinCost ? "met" : "MISSED", growth,
                      baseGrowth, withinGrowth ? "met" : "MISSED");
        verdicts.push_back(line);
    }
    std::printf("\n");
    for (const std::string& v : verdicts) {
        std::printf("%s\n", v.c_str());
    }
    std::printf("\n%s\n", allMet ? "all goals met" : "some goals missed");
    delete Form1;
    Form1 = nullptr;
    return 0;
}
