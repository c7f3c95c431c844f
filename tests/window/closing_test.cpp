// However the user closes the window, the event loop ends and the program
// with it.
#include "window_fixture.h"

#include <QTest>
#include <QTimer>

namespace wintest {
namespace {

struct Closing {
    const char* name;
    std::function<void()> close;
};

void PrintTo(const Closing& value, std::ostream* out) {
    *out << value.name;
}

class ClosingTheWindow : public WindowTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTheWindow, EndsTheEventLoop) {
    bool gaveUp = false;
    QTimer::singleShot(0, [] {
        Settle();
        GetParam().close();
    });
    // Should the window stay open, close it for the user and say so.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        gaveUp = true;
        Form1->Close();
        QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
    });
    guard.start(5000);
    Application->Run();
    guard.stop();
    EXPECT_FALSE(gaveUp) << "the window stayed open";
    EXPECT_FALSE(Form1->Handle()->window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Window, ClosingTheWindow,
                         ::testing::Values(Closing{"CloseButton", [] { Click(Form1->BitBtn1); }},
                                           Closing{"AltC", [] { PressAlt(Qt::Key_C); }},
                                           Closing{"CloseBox",
                                                   [] { Form1->Handle()->window()->close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wintest
