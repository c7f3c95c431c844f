// A fresh window for each test, shown but without a running event loop, and
// the unit's stored texts and lengths back at their start values.
#pragma once

#include "window_driver.h"

#include <gtest/gtest.h>

namespace wintest {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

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
