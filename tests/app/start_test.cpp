// The program hands Qt its command line: Qt's documented options take effect
// on the real platform. Each case starts the program's toolkit in a child
// process with its own command line and reports what Qt made of it.
#include "started_program.h"

#include <QApplication>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Starts as the program does, then prints the style in use and whatever of
// the command line Qt left, and ends the process.
[[noreturn]] void StartAndReport(std::vector<std::string> arguments) {
    std::string left;
    for (const std::string& argument : StartAsTheProgramDoesWith(std::move(arguments))) {
        left += " " + argument;
    }
    std::fprintf(stderr, "style=%s left=[%s]\n", qPrintable(QApplication::style()->name()),
                 left.c_str());
    std::exit(0);
}

struct StartCase {
    std::vector<std::string> arguments;
    const char* report; // a regular expression on the child's report
};

TEST(ProgramStartTest, QtsStyleOptionChoosesTheStyleAndFusionIsTheDefault) {
    const StartCase cases[] = {
        {{}, "style=fusion left=\\[\\]"},
        {{"-style", "windows"}, "style=windows left=\\[\\]"},
        {{"-style=windows"}, "style=windows left=\\[\\]"},
        {{"--style", "windows"}, "style=windows left=\\[\\]"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EXIT(StartAndReport(c.arguments), ::testing::ExitedWithCode(0), c.report);
    }
}

TEST(ProgramStartTest, QtsDocumentedOptionsAreAcceptedAndReachQt) {
    // Qt takes these out of the command line on any platform; those of X11
    // stay for the X11 platform to take, which this offscreen test lacks, so
    // they show in what is left.
    const StartCase cases[] = {
        {{"-reverse"}, "left=\\[\\]"},
        {{"-widgetcount"}, "left=\\[\\]"},
        {{"-qwindowgeometry", "300x200+10+20"}, "left=\\[\\]"},
        {{"-qwindowtitle", "Probe"}, "left=\\[\\]"},
        {{"-qwindowicon", "probe.png"}, "left=\\[\\]"},
        {{"-platformtheme", "none"}, "left=\\[\\]"},
        {{"-platformpluginpath", "/nonexistent"}, "left=\\[\\]"},
        {{"-plugin", "nosuchplugin"}, "left=\\[\\]"},
        {{"-session", "probe"}, "left=\\[\\]"},
        {{"-stylesheet", "/nonexistent.qss"}, "left=\\[\\]"},
        {{"-display", ":99"}, "left=\\[ -display :99\\]"},
        {{"-geometry", "300x200+10+20"}, "left=\\[ -geometry 300x200\\+10\\+20\\]"},
        {{"-title", "Probe"}, "left=\\[ -title Probe\\]"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EXIT(StartAndReport(c.arguments), ::testing::ExitedWithCode(0), c.report);
    }
}

} // namespace
