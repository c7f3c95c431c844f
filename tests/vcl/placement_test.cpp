/*
 * Checks the two screen-fitting rules that the tests call: where the window's frame is placed
 * inside a screen's available area, and which scale factor it is drawn at. Each table row is one
 * screen, and the loop below it compares the function's result with the expected value. The row's
 * description goes with any failure.
 */
#include "vcl/detail/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

// One screen: the frame as designed, the available area in the same global coordinates, and the
// top-left corner the frame should get.
struct PlacementCase {
    const char* what;
    QRect frame;
    QRect available;
    QPoint expected;
};

// The window's designed frame (1215 x 397 at 268, 277) on the screens a
// learner is likely to have, and the unusual ones.
const PlacementCase Cases[] = {
    {"a large screen holds it where designed",
     {268, 277, 1215, 397},
     {0, 0, 1920, 1080},
     {268, 277}},
    {"exactly fits at the designed place", {268, 277, 1215, 397}, {0, 0, 1483, 674}, {268, 277}},
    {"1366 x 768 moves it left just enough", {268, 277, 1215, 397}, {0, 0, 1366, 768}, {151, 277}},
    {"1280 x 720 moves it left just enough", {268, 277, 1215, 397}, {0, 0, 1280, 720}, {65, 277}},
    {"a panel at the bottom moves it up", {268, 277, 1215, 397}, {0, 0, 1920, 640}, {268, 243}},
    {"a narrower screen puts the left edge at its edge",
     {268, 277, 1215, 397},
     {0, 0, 1024, 768},
     {0, 277}},
    {"a lower screen puts the top edge at its edge",
     {268, 277, 1215, 397},
     {0, 0, 1920, 300},
     {268, 0}},
    {"both too small: top-left corner", {268, 277, 1215, 397}, {0, 0, 800, 300}, {0, 0}},
    {"a top panel and left dock are kept clear", {10, 5, 400, 300}, {64, 32, 1856, 1048}, {64, 32}},
    {"a second screen to the right", {2000, 100, 1215, 397}, {1920, 0, 1280, 1024}, {1985, 100}},
    {"a screen left of the primary one",
     {-1000, 100, 400, 300},
     {-1280, 0, 1280, 1024},
     {-1000, 100}},
    {"narrower screen with an offset area",
     {268, 277, 1215, 397},
     {1920, 40, 1024, 728},
     {1920, 277}},
};

// The expected corners follow one rule per axis. An edge that overhangs moves back just far
// enough; on 1366 wide, x = 1366 − 1215 = 151. Where the frame is wider or taller than the area,
// it starts at the area's own edge; on 1024 wide, x = 0, and on the offset area, x = 1920. On the
// second screen, 2000 + 1215 = 3215 passes 3200, so x = 3200 − 1215 = 1985.
TEST(ScreenPlacementTest, FitsTheFrameOnTheAvailableArea) {
    for (const PlacementCase& c : Cases) {
        EXPECT_EQ(vcl::FitOnScreen(c.frame, c.available), c.expected) << c.what;
    }
}

} // namespace

namespace {

// One screen for the scale rule: its available size, the factor the system asks for, and the
// factor expected back.
struct ScaleCase {
    const char* what;
    // Device pixels, so the frame is compared at its scaled size: 1215 × factor by 397 × factor.
    QSize available; // device pixels
    double factor;
    double expected;
};

// The designed frame, 1215 x 397, on the screens of classrooms and laptops.
const ScaleCase ScaleCases[] = {
    {"96 dpi stays as designed", {1920, 1080}, 1.0, 1.0},
    {"96 dpi on a screen too small for it still stays as designed", {1024, 600}, 1.0, 1.0},
    {"150 % on 1920 x 1080 fits", {1920, 1080}, 1.5, 1.5},
    {"125 % on 1920 x 1080 fits", {1920, 1080}, 1.25, 1.25},
    {"125 % on 1366 x 768 would be 1519 wide: designed size", {1366, 768}, 1.25, 1.0},
    {"150 % on 1366 x 768: designed size", {1366, 768}, 1.5, 1.0},
    {"exactly as wide as the scaled frame fits", {1519, 768}, 1.25, 1.25},
    {"one pixel too narrow does not", {1518, 768}, 1.25, 1.0},
    {"too low at 150 %", {1920, 595}, 1.5, 1.0},
    {"250 % on 2560 x 1440 steps down to 200 %", {2560, 1440}, 2.5, 2.0},
    {"a whole 300 % too large steps down to 200 %", {2560, 1440}, 3.0, 2.0},
    {"175 % on 1920 x 1080 would be 2127 wide", {1920, 1080}, 1.75, 1.0},
    {"a factor below 1 is the user's and stays", {1920, 1080}, 0.5, 0.5},
    // Where not even the designed size fits, the designed size it is: the
    // window is moved to show its start, never scaled below the design.
    {"a screen smaller than the design at 150 %: designed size", {1024, 300}, 1.5, 1.0},
    {"a screen smaller than the design at 300 %: designed size", {800, 600}, 3.0, 1.0},
};

TEST(ScreenScaleTest, KeepsTheFactorWhereTheWindowFitsElseAWholeOneThatDoes) {
    for (const ScaleCase& c : ScaleCases) {
        // EXPECT_DOUBLE_EQ, because the result is a double and the rows expect exact factors such
        // as 1.25.
        EXPECT_DOUBLE_EQ(vcl::FittingScale({1215, 397}, c.available, c.factor), c.expected)
            << c.what;
    }
}

} // namespace
