// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Which screen the player window fills: the rule of the "Lyrics screen" setting, over
/// what the window system says of its screens. Pure: no window, no QScreen.
namespace lyrics_screen {

/// The setting's value for "Automatic"; an empty value means the same.
inline constexpr std::string_view AUTOMATIC = "auto";

/// One screen as the window system reports it: its name and where it lies on the desktop,
/// in device-independent pixels.
struct ScreenFacts {
    std::string name;
    QRect geometry;
};

/// The screen (an index into `screens`) for the setting `setting`: the first screen whose
/// name is `setting`; else (Automatic, or a screen that is not connected now) with two or
/// more screens the largest of those that do not hold the main window (the first of equal
/// ones), with one that one. `main_window` is the index of the main window's screen, none
/// when unknown. None only when there is no screen at all.
std::optional<std::size_t> choose(std::span<const ScreenFacts> screens,
                                  std::optional<std::size_t> main_window, std::string_view setting);

/// How the Settings dialog names a screen: "TV (1280 × 720)".
QString describe(const ScreenFacts& screen);

}  // namespace lyrics_screen
