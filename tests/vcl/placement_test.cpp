#include "vcl/detail/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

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

TEST(ScreenPlacementTest, FitsTheFrameOnTheAvailableArea) {
    for (const PlacementCase& c : Cases) {
        EXPECT_EQ(vcl::FitOnScreen(c.frame, c.available), c.expected) << c.what;
    }
}

} // namespace
