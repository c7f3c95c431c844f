// Shows the program's real window on the X11 platform and saves a picture of
// it to the PNG file named on the command line.
// Fails when the platform is not X11, or the X server never shows the painted
// window.
#include "common/screen_grab.h"
#include "quendrel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <cstdio>

namespace {

// What the picture lacks of the painted window, or nothing.
QString WhatIsMissing(const QImage& image, QSize size, const QRect& titlePlace) {
    if (image.size() != size) {
        return QStringLiteral("the whole window");
    }
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y));
        }
    }
    if (colours.size() < 8) {
        return QStringLiteral("colours");
    }
    for (int y = titlePlace.top(); y <= titlePlace.bottom(); ++y) {
        for (int x = titlePlace.left(); x <= titlePlace.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 0x60 && pixel.red() < 0xA0 && pixel.green() < 0x30 &&
                pixel.blue() < 0x30) {
                return {};
            }
        }
    }
    return QStringLiteral("the title in maroon");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
        return 2;
    }
    QWidget* window = screen_grab::ShowMainWindowOnX11(false);
    if (window == nullptr) {
        return 1;
    }
    // The X server's picture of the window, once it shows the painted
    // window: many colours, and the title in maroon.
    const QWidget* title = Form1->StaticText1->Handle();
    const QRect titlePlace(title->mapTo(window, QPoint(0, 0)), title->size());
    QImage image;
    QString lacks;
    const bool shown = QTest::qWaitFor(
        [&] {
            image = window->screen()->grabWindow(window->winId()).toImage();
            lacks = WhatIsMissing(image, window->size(), titlePlace);
            return lacks.isEmpty();
        },
        10000);
    int status = 0;
    if (!shown) {
        std::fprintf(stderr, "the X server's picture lacks %s\n", qPrintable(lacks));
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
