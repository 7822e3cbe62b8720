// SPDX-License-Identifier: GPL-3.0-or-later
// The screen tests share one application object on three offscreen screens.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The screens are what the tests are about: always the three of screens.json.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + SCREENS_FILE);
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
