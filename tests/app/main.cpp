// SPDX-License-Identifier: GPL-3.0-or-later
// GUI tests share one application object, created before any test runs.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
