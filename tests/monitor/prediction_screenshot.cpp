// On the real X11 platform: Vorhersage switched on leaves the main window as
// it was to the pixel; then a click on Encrypt is held, and pictures are
// saved of the prediction box as it asks and of the monitor with the verdict
// beside the entry: <name>.box.png and <name>.verdict.png for the name on
// the command line.
#include "common/screen_grab.h"
#include "monitor/EventMonitor.h"
#include "monitor/PredictionBox.h"
#include "monitor/PredictionMode.h"
#include "quendrel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

using screen_grab::Activate;
using screen_grab::Settle;
using screen_grab::Steady;

QImage GrabWindow(QWidget* window) {
    Settle();
    window->repaint();
    return Steady([window] {
        const QRect frame = window->frameGeometry();
        return window->screen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .toImage();
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <name>\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    QWidget* main = screen_grab::ShowMainWindowOnX11(true);
    if (main == nullptr) {
        return 1;
    }
    QTest::mouseClick(Form1->BitBtn3->Handle(), Qt::LeftButton);
    auto* monitor = static_cast<monitor::EventMonitor*>(monitor::EventMonitorOf(*Form1));
    monitor->show();
    if (!QTest::qWaitForWindowExposed(monitor, 10000) || !Activate(main)) {
        std::fprintf(stderr, "the monitor never appeared\n");
        return 1;
    }
    int status = 0;
    const QImage off = GrabWindow(main);
    monitor->PredictButton()->click();
    if (!Activate(main)) {
        return 1;
    }
    if (GrabWindow(main) != off) {
        std::fprintf(stderr, "the main window changed when Vorhersage was switched on\n");
        status = 1;
    }
    monitor->Prediction()->WhenAsking([&](monitor::PredictionBox& box) {
        box.Tick(QStringLiteral("Memo3.Text"), true);
        box.Tick(QStringLiteral("BitBtn2.Enabled"), true);
        box.Tick(QStringLiteral("BitBtn7.Enabled"), true);
        QTimer::singleShot(0, &box, [&box, &name, &status] {
            if (!QTest::qWaitForWindowExposed(&box, 5000)) {
                status = 1;
            }
            if (!GrabWindow(&box).save(name + QStringLiteral(".box.png"))) {
                status = 1;
            }
            box.RunButton()->click();
        });
    });
    QTest::mouseClick(Form1->BitBtn2->Handle(), Qt::LeftButton);
    Settle();
    monitor->Update();
    QTreeWidget* log = monitor->Log();
    QTreeWidgetItem* last = log->topLevelItem(log->topLevelItemCount() - 1);
    last->setExpanded(true);
    log->setCurrentItem(last);
    log->scrollToItem(last->child(last->childCount() - 1));
    Activate(monitor);
    if (!GrabWindow(monitor).save(name + QStringLiteral(".verdict.png"))) {
        status = 1;
    }
    delete Form1;
    Form1 = nullptr;
    return status;
}
