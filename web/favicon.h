// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// The program's icon as a 64 x 64 PNG file, byte for byte: what GET /favicon.ico serves.
/// The bytes are those of data/icons/hicolor/64x64, copied into the build by
/// embed_bytes.cmake.
extern const std::string_view FAVICON_PNG;
