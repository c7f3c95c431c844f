// A fresh window for each test, shown but without a running event loop, and
// the unit's stored texts and lengths back at their start values.
#pragma once

#include "window_driver.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace wintest {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// For the run with the analysis window open beside the main one: from now
// on every test fails that ends without that window still shown, since the
// tests after it would run without it.
void ExpectOpenThroughout(QWidget* analysisWindow);

// Whether this build runs slowly (sanitizers or no optimisation), so that
// long random runs can take fewer steps.
constexpr bool SlowBuild() {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace wintest
