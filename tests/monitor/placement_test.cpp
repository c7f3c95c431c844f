// Where the monitor opens: beside the main window without covering it when
// the screen has room, and wholly on the screen always.
#include "monitor/MonitorPlacement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Screen {
    const char* name;
    QRect available;
    QRect main; // the main window's outer frame
    bool roomBeside;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class MonitorPlacement : public ::testing::TestWithParam<Screen> {};

// The main window's outer frame at its designed place with a usual frame.
const QRect kMainAtHome(268, 277, 1199 + 16, 359 + 38);
const QSize kWanted(1516, 438);
const QSize kLeast(656, 298);

TEST_P(MonitorPlacement, BesideTheMainWindowAndWhollyOnTheScreen) {
    const Screen& screen = GetParam();
    const QRect placed = monitor::PlaceBeside(screen.main, screen.available, kWanted, kLeast);
    EXPECT_TRUE(screen.available.contains(placed))
        << "placed at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
        << placed.height();
    EXPECT_FALSE(placed.isEmpty());
    if (screen.roomBeside) {
        EXPECT_FALSE(placed.intersects(screen.main))
            << "covers the main window: " << placed.x() << "," << placed.y() << " "
            << placed.width() << "x" << placed.height();
        EXPECT_GE(placed.width(), kLeast.width());
        EXPECT_GE(placed.height(), kLeast.height());
    } else {
        EXPECT_EQ(placed.size(), kWanted.boundedTo(screen.available.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MonitorPlacement,
    ::testing::Values(
        // Below it, under its left edge.
        Screen{"FullHdWithPanel", QRect(0, 0, 1920, 1040), kMainAtHome, true},
        Screen{"FullHd", QRect(0, 0, 1920, 1080), kMainAtHome, true},
        // The main window moved to the bottom: the room is above it.
        Screen{"MainAtTheBottom", QRect(0, 0, 1920, 1080), QRect(268, 683, 1215, 397), true},
        // Tall enough neither above nor below, wide enough to its right.
        Screen{"MainInTheMiddleOfATallNarrowRoom", QRect(0, 0, 2560, 900), QRect(0, 250, 1215, 397),
               true},
        // A second screen to the right of the first.
        Screen{"SecondScreen", QRect(1920, 0, 1920, 1080), QRect(2188, 277, 1215, 397), true},
        // No strip holds the monitor: it keeps its size and stays on the screen.
        Screen{"Small", QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 500), false},
        Screen{"Tiny", QRect(0, 0, 800, 600), QRect(0, 0, 800, 400), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonitorPlacementAtHome, StandsRightUnderTheMainWindowAtItsLeftEdge) {
    const QRect placed =
        monitor::PlaceBeside(kMainAtHome, QRect(0, 0, 1920, 1080), kWanted, kLeast);
    EXPECT_EQ(placed.top(), kMainAtHome.bottom() + 1);
    EXPECT_EQ(placed.left(), kMainAtHome.left());
}

} // namespace
