// The processor time the window takes while nobody does anything, with the
// focus in a memo that holds one paragraph of 1 MB (and of 6 MB), measured
// over ten seconds of the event loop with getrusage. Prints the share of one
// core. Goal: under 2%.
//
//   idle_bench [seconds]          (QT_QPA_PLATFORM defaults to offscreen)
#include "quendrel.h"
#include "shown_window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Words without line breaks: one paragraph.
QString Paragraph(std::size_t size) {
    QString text;
    text.reserve(static_cast<qsizetype>(size));
    static const char* const words[] = {"Ritter ", "Burg ", "Knappe ", "Turnier ", "Lanze "};
    for (std::size_t i = 0; static_cast<std::size_t>(text.size()) < size; ++i) {
        text += QLatin1String(words[i % std::size(words)]);
    }
    text.truncate(static_cast<qsizetype>(size));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QWidget* window = ShowMainWindow();
    if (window == nullptr) {
        return 1;
    }
    QApplication::setActiveWindow(window);
    auto* input = static_cast<QPlainTextEdit*>(Form1->Memo1->Handle());
    std::printf("Idle processor time with the focus in Memo1, %d s each (goal: under 2%%)\n",
                seconds);
    for (std::size_t size : {std::size_t{1} << 20, std::size_t{6} << 20}) {
        QGuiApplication::clipboard()->setText(Paragraph(size));
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_Home, Qt::ControlModifier);
        QTest::qWait(1000); // the paste's own work settles
        const double before = ProcessorSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(seconds * 1000);
        const double used = ProcessorSeconds() - before;
        const double share = 100.0 * used / (static_cast<double>(wall.elapsed()) / 1000.0);
        std::printf("  %zu MB paragraph: %.2f s of processor time in %.1f s: %.1f%% of a core\n",
                    size >> 20, used, static_cast<double>(wall.elapsed()) / 1000.0, share);
    }
    delete Form1;
    Form1 = nullptr;
    return 0;
}
