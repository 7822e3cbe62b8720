// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/qr_code.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

RgbImage render_qr_code(const std::string& text) {
    return render_qr_code(text, QR_MODULE_PIXELS, QR_BORDER_MODULES);
}

RgbImage render_qr_code(const std::string& text, int module_pixels, int border_modules) {
    if (module_pixels < 1 || border_modules < 0)
        throw std::invalid_argument("QR code module size out of range");
    // c_str() below passes a NUL-terminated string, so the encoder would drop whatever follows an
    // embedded NUL.
    if (text.find('\0') != std::string::npos)
        throw std::invalid_argument("QR code text contains a NUL character");

    // Version 0 lets the encoder pick the smallest version that holds the text.
    errno = 0;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_H, QR_MODE_8, 1), QRcode_free);
    if (!code) {
        // errno was cleared before the call, so a nonzero value was set during it; EINVAL steps in
        // when it is still 0, since code 0 would read as success.
        const int error = errno != 0 ? errno : EINVAL;
        throw std::system_error(error, std::generic_category(), "Cannot encode QR code");
    }

    // A symbol 21 modules wide with a border of 2 makes 25 modules; at 4 pixels each the image is
    // 100 pixels a side.
    const int modules = code->width + 2 * border_modules;
    const int side = modules * module_pixels;
    RgbImage image;
    image.width = side;
    image.height = side;
    image.rgb.resize(static_cast<std::size_t>(side) * side * 3);
    for (int y = 0; y < side; ++y) {
        // Dividing before subtracting keeps the border negative: with 4 pixels and a border of 2,
        // y = 0 gives row -2 and y = 8 gives row 0.
        const int row = y / module_pixels - border_modules;
        for (int x = 0; x < side; ++x) {
            const int column = x / module_pixels - border_modules;
            // Border modules have no byte in data, so this must hold before the index is used.
            const bool inside =
                row >= 0 && row < code->width && column >= 0 && column < code->width;
            // libqrencode: bit 0 of each module byte is set for a dark module.
            const bool dark = inside && (code->data[row * code->width + column] & 1) != 0;
            const std::uint8_t* colour = dark ? QR_DARK_RGB : QR_LIGHT_RGB;
            std::copy(colour, colour + 3,
                      image.rgb.begin() + (static_cast<std::size_t>(y) * side + x) * 3);
        }
    }
    return image;
}
