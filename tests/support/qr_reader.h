// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "zbar_reader.h"

/// What zbarimg reads in `picture` (written as a PNG in `dir`): the symbols' texts, one a
/// line; empty when it finds none.
inline std::string qr_read(const QImage& picture, const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "screen.png";
    if (!picture.save(QString::fromStdString(file.string()), "PNG")) return "(not saved)";
    return zbar_read(file);
}
