// The program at home on the desktop: Qt's own texts in German, the
// program's icon on every window, and one name that ties the window to its
// desktop file.
#include "started_program.h"
#include "vcl/TForm.h"
#include "vcl/TMemo.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A form of the program's, shown and active.
class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartAsTheProgramDoes(); }
    void SetUp() override { form->SetBounds(50, 50, 400, 300); }
    void ShowForm() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
        QApplication::setActiveWindow(form->Handle());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    }
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
};

// What a menu offers, without accelerator marks and shortcut texts.
QStringList ActionTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}

TEST_F(DesktopTest, AMemosContextMenuSpeaksGerman) {
    auto* memo = form->Create<TMemo>(form.get(), "Memo1");
    memo->SetBounds(10, 10, 200, 100);
    memo->SetText("Ritter");
    ShowForm();

    // A right click delivers a context-menu event to the memo's text area.
    QWidget* target = memo->Handle();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        target = area->viewport();
    }
    const QPoint at = target->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightClick);
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    ASSERT_TRUE(opened) << "no context menu opened";
    const QStringList offered = ActionTexts(menu);
    menu->close();

    const QStringList german{QString::fromUtf8("R\u00FCckg\u00E4ngig"),
                             QStringLiteral("Wiederherstellen"),
                             QStringLiteral("Ausschneiden"),
                             QStringLiteral("Kopieren"),
                             QString::fromUtf8("Einf\u00FCgen"),
                             QString::fromUtf8("L\u00F6schen"),
                             QString::fromUtf8("Alles ausw\u00E4hlen")};
    EXPECT_EQ(offered, german);
}

// Share of pixels of a colour close to `colour`.
double ShareOf(const QImage& image, QColor colour) {
    int near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && std::abs(pixel.red() - colour.red()) < 60 &&
                std::abs(pixel.green() - colour.green()) < 60 &&
                std::abs(pixel.blue() - colour.blue()) < 60) {
                ++near;
            }
        }
    }
    return static_cast<double>(near) / (image.width() * image.height());
}

TEST_F(DesktopTest, EveryWindowShowsTheProgramsIconAtEverySize) {
    ShowForm();
    const QIcon icon = form->Handle()->windowIcon();
    ASSERT_FALSE(icon.isNull()) << "the icon resource or Qt's SVG icon engine is missing";
    for (const int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.width(), size);
        // The maroon outer wheel and the green inner one both show.
        EXPECT_GT(ShareOf(image, QColor(0x80, 0x00, 0x00)), 0.05) << size << " px";
        EXPECT_GT(ShareOf(image, QColor(0x00, 0x80, 0x00)), 0.03) << size << " px";
    }
}

TEST(DesktopFileTest, IconNeedsNoFonts) {
    QFile svg(QStringLiteral(QUENDREL_DATA_DIR "/quendrelproject.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_FALSE(text.contains("<text")) << "text in an icon depends on the installed fonts";
    EXPECT_FALSE(text.contains("font-family"));
}

TEST(DesktopFileTest, WindowClassDesktopFileAndIconShareOneName) {
    StartAsTheProgramDoes();
    QSettings entry(QStringLiteral(QUENDREL_DATA_DIR "/quendrelproject.desktop"),
                    QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    // On X11 the window's class is the application name.
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(name, QStringLiteral("quendrelproject"));
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")).toString(), name);
    EXPECT_EQ(entry.value(QStringLiteral("Exec")).toString(), name);
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), name);
    // On Wayland the desktop file's name is the window's app id.
    EXPECT_EQ(QGuiApplication::desktopFileName(), name);
}

} // namespace
