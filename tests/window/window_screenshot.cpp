// Shows the program's real window on the X11 platform and saves a picture of
// it to the PNG file named on the command line.
// Fails when the platform is not X11, the window never appears, or the
// picture is empty.
#include "quendrel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
        return 2;
    }
    Application->Initialize();
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs the X11 platform, runs on '%s'\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    Application->CreateForm(Form1);
    Form1->Show();
    QWidget* window = Form1->Handle()->window();
    if (!QTest::qWaitForWindowExposed(window, 10000)) {
        std::fprintf(stderr, "the window never appeared\n");
        return 1;
    }
    // Let the X server and the toolkit finish painting.
    QTest::qWait(300);
    // The widget's own picture holds all of the window, wherever it stands.
    const QPixmap shot = window->grab();
    const QImage image = shot.toImage();
    int status = 0;
    if (image.isNull() || image.size() != window->size()) {
        std::fprintf(stderr, "the picture is %dx%d, the window %dx%d\n", image.width(),
                     image.height(), window->width(), window->height());
        status = 1;
    }
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y));
        }
    }
    if (colours.size() < 8) {
        std::fprintf(stderr, "the picture shows only %lld colours\n",
                     static_cast<long long>(colours.size()));
        status = 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        status = 1;
    } else {
        std::printf("saved %dx%d screenshot to %s\n", image.width(), image.height(), argv[1]);
    }
    delete Form1;
    Form1 = nullptr;
    return status;
}
