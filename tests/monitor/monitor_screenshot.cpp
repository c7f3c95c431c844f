// On the real X11 platform: the main window after the road, then the event
// monitor opened beside it. The main window must look the same to the pixel
// with the monitor open as without it, and the monitor must not cover it.
// Saves a picture of the screen with both windows to the PNG file named on
// the command line.
#include "common/screen_grab.h"
#include "monitor/EventMonitor.h"
#include "monitor/Inspector.h"
#include "quendrel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

using screen_grab::Activate;
using screen_grab::Settle;
using screen_grab::Steady;

void Click(TControl* control) {
    QTest::mouseClick(control->Handle(), Qt::LeftButton);
    Settle();
}

QImage Grab(QWidget* window) {
    Settle();
    window->repaint();
    return Steady([window] { return window->screen()->grabWindow(window->winId()).toImage(); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
        return 2;
    }
    QWidget* main = screen_grab::ShowMainWindowOnX11(true);
    if (main == nullptr) {
        return 1;
    }
    // The road: clean, encrypt, the output in groups of five.
    Click(Form1->BitBtn3);
    Click(Form1->BitBtn2);
    Click(Form1->BitBtn7);
    const QImage closed = Grab(main);

    QWidget* monitor = monitor::EventMonitorOf(*Form1);
    monitor->show();
    if (!QTest::qWaitForWindowExposed(monitor, 10000)) {
        std::fprintf(stderr, "the monitor never appeared\n");
        return 1;
    }
    int status = 0;
    if (monitor->frameGeometry().intersects(main->frameGeometry())) {
        std::fprintf(stderr, "the monitor covers the main window\n");
        status = 1;
    }
    if (!Activate(main)) {
        std::fprintf(stderr, "the main window could not be activated again\n");
        return 1;
    }
    const QImage open = Grab(main);
    if (open != closed) {
        int differing = 0;
        for (int y = 0; y < std::min(open.height(), closed.height()); ++y) {
            for (int x = 0; x < std::min(open.width(), closed.width()); ++x) {
                differing += open.pixel(x, y) != closed.pixel(x, y) ? 1 : 0;
            }
        }
        std::fprintf(stderr, "the main window differs with the monitor open: %d pixels\n",
                     differing);
        closed.save(QString::fromLocal8Bit(argv[1]) + QStringLiteral(".closed.png"));
        open.save(QString::fromLocal8Bit(argv[1]) + QStringLiteral(".open.png"));
        status = 1;
    }

    // For the picture: the cleaning's entry opened at the line that set Memo2.
    auto* view = static_cast<monitor::EventMonitor*>(monitor);
    view->SelectEntry(1);
    view->Log()->currentItem()->setExpanded(true);
    for (int i = 0; i < view->Log()->currentItem()->childCount(); ++i) {
        QTreeWidgetItem* row = view->Log()->currentItem()->child(i);
        if (row->text(0).startsWith(QStringLiteral("Memo2.Text"))) {
            view->Log()->setCurrentItem(row);
            break;
        }
    }
    view->Inspector()->Select(QStringLiteral("BitBtn2"));
    const QRect both = main->frameGeometry().united(monitor->frameGeometry());
    const QImage screen = Steady([&] {
        return main->screen()
            ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
            .toImage();
    });
    if (!screen.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        status = 1;
    }
    delete Form1;
    Form1 = nullptr;
    return status;
}
