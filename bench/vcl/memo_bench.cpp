// Prints what showing texts in a memo costs:
//  1. 10,000 assignments of a 10 KB text followed by one repaint, against a
//     single assignment and repaint (goal: at most 1.5x);
//  2. one word of 100 KB, 1 MB and 10 MB, and the same letters in groups of
//     five, shown in our memo, against Qt's own plain-text editor showing the
//     same text once with wrap-anywhere;
//  3. one key typed after a run of 320,000 letters built from 160 pastes,
//     against one key after the same run pasted at once (goal: at most 3x).
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of several runs, in milliseconds.
double MedianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Median(times);
}

std::string Prose(std::size_t size) {
    const std::string line = "Wer fr\xFCh die R\xFCstung gut poliert, wird nie vom Rost zu Fall "
                             "gef\xFChrt.\r\n";
    std::string text;
    while (text.size() < size) {
        text += line;
    }
    text.resize(size);
    return text;
}

std::string OneWord(std::size_t size) {
    std::string text(size, 'A');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>('A' + i % 26);
    }
    return text;
}

std::string GroupsOfFive(std::size_t size) {
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; text.size() < size; ++i) {
        if (i > 0 && i % 5 == 0) {
            text += ' ';
        }
        text += static_cast<char>('A' + i % 26);
    }
    text.resize(size);
    return text;
}

void Repaint(QWidget* editor) {
    static_cast<QPlainTextEdit*>(editor)->viewport()->repaint();
}

// A memo like the input memo; a run of letters is pasted into it at once or
// in 160 pieces of 2,000; then one key is typed in the middle of the run.
void KeyAfterSmallPastes(TForm& form) {
    constexpr int kPieces = 160;
    const QString piece(2000, QLatin1Char('K'));
    auto keyCost = [&](bool inPieces) {
        auto* memo = form.Create<TMemo>(&form, inPieces ? "Pieces" : "AtOnce");
        memo->SetBounds(8, 120, 409, 89);
        memo->Handle()->show();
        auto* editor = static_cast<QPlainTextEdit*>(memo->Handle());
        editor->setFocus();
        if (inPieces) {
            for (int i = 0; i < kPieces; ++i) {
                QGuiApplication::clipboard()->setText(piece);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            }
        } else {
            QGuiApplication::clipboard()->setText(piece.repeated(kPieces));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        editor->viewport()->repaint();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(kPieces * 1000);
        editor->setTextCursor(cursor);
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            const auto start = Clock::now();
            QTest::keyClick(editor, Qt::Key_X);
            editor->viewport()->repaint();
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        memo->Handle()->hide();
        return Median(times);
    };
    const double atOnce = keyCost(false);
    const double inPieces = keyCost(true);
    std::printf(
        "\nOne key in a run of 320,000 letters (median of 5 keys, ms)\n"
        "  run pasted at once %9.2f   run from 160 pastes %9.2f   ratio %.2fx (goal <= 3x)\n",
        atOnce, inPieces, inPieces / atOnce);
}

} // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application->Initialize();

    TForm form;
    form.SetBounds(0, 0, 900, 300);
    auto* memo = form.Create<TMemo>(&form, "Memo1");
    memo->SetBounds(8, 8, 217, 89); // the size and font of the cleaned-text memo
    memo->SetFont(TFont{"Courier New", 13, true, false, clGreen});
    // Qt's own editor beside it, same size and font, wrapping anywhere.
    auto* plain = new QPlainTextEdit(form.Handle());
    plain->setGeometry(430, 8, 217, 89);
    plain->setFont(memo->Handle()->font());
    plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain->setWordWrapMode(QTextOption::WrapAnywhere);
    form.Show();
    QElapsedTimer waited;
    waited.start();
    while (!form.Handle()->windowHandle()->isExposed() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
    }
    // The focus elsewhere, as after a click on a button: a memo with the focus
    // shows a text as Qt's editor does, ready for the next key.
    plain->setFocus();
    auto reset = [&] {
        memo->SetText("x");
        Repaint(memo->Handle());
        plain->setPlainText(QStringLiteral("x"));
        plain->viewport()->repaint();
    };

    std::printf("Memo assignments (median of runs, ms)\n");
    const struct {
        const char* name;
        std::string text;
    } assigned[] = {
        {"cleaned text, letters only", OneWord(10 * 1024)},
        {"prose in lines of 60      ", Prose(10 * 1024)},
    };
    for (const auto& a : assigned) {
        const double once = MedianMs(21, reset, [&] {
            memo->SetText(a.text);
            Repaint(memo->Handle());
        });
        const double many = MedianMs(7, reset, [&] {
            for (int i = 0; i < 10000; ++i) {
                memo->SetText(a.text);
            }
            Repaint(memo->Handle());
        });
        std::printf("  10 KB %s: 1 assignment + repaint %8.3f, 10,000 + repaint %8.3f, "
                    "ratio %.2fx (goal <= 1.5x)\n",
                    a.name, once, many, many / once);
    }

    std::printf("\nLong paragraphs shown once (median of runs, ms)\n");
    struct Case {
        const char* name;
        std::string text;
        int runs;
    };
    const std::vector<Case> cases = {
        {"one word, 100 KB      ", OneWord(100 * 1024), 9},
        {"one word, 1 MB        ", OneWord(1024 * 1024), 5},
        {"groups of five, 100 KB", GroupsOfFive(100 * 1024), 9},
        {"groups of five, 1 MB  ", GroupsOfFive(1024 * 1024), 5},
        {"one word, 10 MB       ", OneWord(10 * 1024 * 1024), 1},
        {"groups of five, 10 MB ", GroupsOfFive(10 * 1024 * 1024), 1},
    };
    for (const Case& c : cases) {
        const QString shown =
            QString::fromLatin1(c.text.data(), static_cast<qsizetype>(c.text.size()));
        // Alternating runs, so that neither side gets the warmer memory.
        std::vector<double> oursRuns;
        std::vector<double> qtRuns;
        for (int run = 0; run < c.runs; ++run) {
            oursRuns.push_back(MedianMs(1, reset, [&] {
                memo->SetText(c.text);
                Repaint(memo->Handle());
            }));
            qtRuns.push_back(MedianMs(1, reset, [&] {
                plain->setPlainText(shown);
                plain->viewport()->repaint();
            }));
        }
        const double ours = Median(oursRuns);
        const double qt = Median(qtRuns);
        std::printf("  %s  TMemo %9.2f   QPlainTextEdit (wrap anywhere) %9.2f   ratio %.3fx\n",
                    c.name, ours, qt, ours / qt);
    }

    // A generated text is shown cheaply until the user first touches it; then
    // the memo holds it as one paragraph, as Qt's editor does, and pays what
    // Qt's editor pays to show it.
    std::printf("\nFirst click into a generated text shown in the memo (ms)\n");
    for (std::size_t size : {std::size_t{1} << 20, std::size_t{10} << 20}) {
        const std::string letters = OneWord(size);
        const QString shown = QString::fromLatin1(letters.data(), static_cast<qsizetype>(size));
        auto* editor = static_cast<QPlainTextEdit*>(memo->Handle());
        const double click = MedianMs(
            1,
            [&] {
                reset();
                plain->setFocus(); // the focus elsewhere, as after a button's click
                memo->SetText(letters);
                Repaint(memo->Handle());
            },
            [&] {
                QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
                Repaint(memo->Handle());
            });
        const double qt = MedianMs(1, reset, [&] {
            plain->setPlainText(shown);
            plain->viewport()->repaint();
        });
        std::printf("  one word, %2zu MB   first click %9.2f   QPlainTextEdit showing it %9.2f   "
                    "ratio %.3fx\n",
                    size >> 20, click, qt, click / qt);
    }

    // What the note on a memo of our own builds on: the same letters cut into
    // blocks of 4 KB, laid out by Qt block by block.
    std::printf("\nQt alone, the letters as one paragraph or in blocks of 4 KB (median, ms)\n");
    for (std::size_t size : {std::size_t{100} * 1024, std::size_t{1024} * 1024}) {
        const std::string letters = OneWord(size);
        const QString whole = QString::fromLatin1(letters.data(), static_cast<qsizetype>(size));
        QString blocks;
        for (qsizetype at = 0; at < whole.size(); at += 4096) {
            blocks += whole.mid(at, 4096);
            blocks += QLatin1Char('\n');
        }
        for (const auto& [name, text] : {std::pair{"one paragraph", &whole}, {"blocks", &blocks}}) {
            const QString* shownText = text; // a lambda cannot capture a structured binding
            const double ms = MedianMs(3, reset, [&] {
                plain->setPlainText(*shownText);
                plain->viewport()->repaint();
                // the scroll range needs every block laid out
                plain->verticalScrollBar()->setValue(plain->verticalScrollBar()->maximum());
                plain->viewport()->repaint();
            });
            std::printf("  %7zu KB %-14s %9.2f\n", size / 1024, name, ms);
        }
    }

    KeyAfterSmallPastes(form);
    return 0;
}
