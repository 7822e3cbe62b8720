// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// True when the QR-code encoder can be used. This build always links libqrencode; a port
/// without it sets this to false and shows QRCODE_MISSING_NOTICE instead of the code.
inline constexpr bool QRCODE_AVAILABLE = true;

/// Two-line notice shown in place of the QR code when QRCODE_AVAILABLE is false.
inline constexpr const char* QRCODE_MISSING_NOTICE =
    "QR code library not installed.\nInstall it with: sudo apt install libqrencode4";

/// Pixels per QR module in the rendered image.
inline constexpr int QR_MODULE_PIXELS = 4;
/// Light modules around the symbol on every side (quiet zone).
inline constexpr int QR_BORDER_MODULES = 2;
/// Colour of dark modules, "#764ba2"; light modules are white.
inline constexpr std::uint8_t QR_DARK_RGB[3] = {0x76, 0x4b, 0xa2};
inline constexpr std::uint8_t QR_LIGHT_RGB[3] = {0xff, 0xff, 0xff};

/// A picture as packed 8-bit RGB: rows top to bottom, 3 bytes a pixel, no row padding
/// (for Qt: QImage(rgb.data(), width, height, width * 3, QImage::Format_RGB888)).
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

/// The QR code of text: error correction level H, the smallest version (from 1 up) that
/// holds the text, case-sensitive, non-alphanumeric characters as 8-bit bytes; drawn with
/// QR_MODULE_PIXELS per module, a QR_BORDER_MODULES quiet zone, QR_DARK_RGB on white.
/// The image is square: (symbol width + 2 * border) * module pixels on each side.
/// Throws std::system_error when the text cannot be encoded (empty, or too long for any
/// version: "Result too large"), std::invalid_argument when it holds a NUL character.
RgbImage render_qr_code(const std::string& text);
/// The same code with `module_pixels` (at least 1) per module and a quiet zone of
/// `border_modules` (at least 0) light modules: the big screen draws it larger, with
/// whole pixels per module. Throws std::invalid_argument for sizes out of range.
RgbImage render_qr_code(const std::string& text, int module_pixels, int border_modules);
