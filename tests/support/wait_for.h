// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QTest>

/// Bound of every wait in the Qt tests, in milliseconds. A wait ends as soon as its
/// condition holds, so the bound only matters when a test fails; it is generous because
/// the tests run in parallel on loaded machines and some wait for a song played in real
/// time. It is no speed target.
inline constexpr int WAIT_MS = 60000;

/// Runs the event loop until `condition` holds, at most `ms` milliseconds; whether it held.
inline bool wait_for(const std::function<bool()>& condition, int ms = WAIT_MS) {
    return QTest::qWaitFor(condition, ms);
}
