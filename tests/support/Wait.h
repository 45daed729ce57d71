#pragma once

#include <gtest/gtest.h>

#include <QTest>

inline constexpr int WaitBoundMilliseconds = 10000;

// Waits, with a bound, for a condition while the event loop runs on.
#define ASSERT_SOON(condition)                                                                                         \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, WaitBoundMilliseconds)) << "waited for: " #condition
#define EXPECT_SOON(condition)                                                                                         \
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, WaitBoundMilliseconds)) << "waited for: " #condition
