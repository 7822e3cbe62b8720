// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/qr_code.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "temp_dir.h"
#include "web/server_address.h"
#include "zbar_reader.h"

namespace fs = std::filesystem;

namespace {
/// Writes the image as binary PPM (P6), which zbarimg reads.
void write_ppm(const RgbImage& image, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(image.rgb.data()),
              static_cast<std::streamsize>(image.rgb.size()));
    ASSERT_TRUE(out.good()) << file;
}

/// What zbarimg reads from the image: the symbol's text, or an empty string.
std::string decode(const RgbImage& image, const fs::path& file) {
    write_ppm(image, file);
    return zbar_read(file);
}

/// Nearest-neighbour resize, as the window shows the code at 150 x 150.
RgbImage scaled(const RgbImage& image, int width, int height) {
    RgbImage out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = x * image.width / width;
            const int sy = y * image.height / height;
            for (int c = 0; c < 3; ++c)
                out.rgb[(std::size_t(y) * width + x) * 3 + c] =
                    image.rgb[(std::size_t(sy) * image.width + sx) * 3 + c];
        }
    return out;
}

std::array<std::uint8_t, 3> pixel(const RgbImage& image, int x, int y) {
    const std::size_t at = (std::size_t(y) * image.width + x) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

constexpr std::array<std::uint8_t, 3> DARK = {0x76, 0x4b, 0xa2};
constexpr std::array<std::uint8_t, 3> WHITE = {0xff, 0xff, 0xff};

/// Image side in pixels for a symbol of the given version.
int side_for_version(int version) {
    return (17 + 4 * version + 2 * QR_BORDER_MODULES) * QR_MODULE_PIXELS;
}

TEST(QrCodeTest, DecodesBackToTheJoinAddress) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg not found (Debian package zbar-tools)";
    TempDir dir;
    const std::string texts[] = {
        join_address("http://192.168.1.20/", 8080),
        join_address("lyrentis.local", 80),
        join_address("https://192.168.1.20", 80),
        join_address("http://Karaoke-PC.Local", 5000),  // case survives
        join_address("http://" + std::string(180, 'k') + ".example", 65535),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const RgbImage image = render_qr_code(text);
        EXPECT_EQ(decode(image, dir.path() / "code.ppm"), text);
        EXPECT_EQ(decode(scaled(image, 150, 150), dir.path() / "shown.ppm"), text);
    }
}

TEST(QrCodeTest, ImageHasTheQuietZoneModuleSizeAndColours) {
    const RgbImage image = render_qr_code("http://lyrentis.local");
    ASSERT_EQ(image.width, image.height);
    ASSERT_EQ(image.rgb.size(), std::size_t(image.width) * image.height * 3);
    ASSERT_EQ((image.width / QR_MODULE_PIXELS - 2 * QR_BORDER_MODULES - 17) % 4, 0);

    std::set<std::array<std::uint8_t, 3>> colours;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) colours.insert(pixel(image, x, y));
    EXPECT_EQ(colours, (std::set<std::array<std::uint8_t, 3>>{DARK, WHITE}));

    // The quiet zone is white all round; the finder pattern's dark corner starts right
    // after it and fills a whole module.
    const int border = QR_BORDER_MODULES * QR_MODULE_PIXELS;
    for (int i = 0; i < image.width; ++i)
        for (int d = 0; d < border; ++d) {
            ASSERT_EQ(pixel(image, i, d), WHITE) << i << "," << d;
            ASSERT_EQ(pixel(image, d, i), WHITE) << d << "," << i;
            ASSERT_EQ(pixel(image, i, image.height - 1 - d), WHITE);
            ASSERT_EQ(pixel(image, image.width - 1 - d, i), WHITE);
        }
    for (int y = border; y < border + QR_MODULE_PIXELS; ++y)
        for (int x = border; x < border + QR_MODULE_PIXELS; ++x)
            EXPECT_EQ(pixel(image, x, y), DARK) << x << "," << y;
}

TEST(QrCodeTest, UsesTheSmallestVersionThatHoldsTheText) {
    // Lower-case letters go as 8-bit bytes; at level H version 1 holds 7 bytes, version 3
    // holds 24, version 40 holds 1273.
    const struct {
        std::size_t length;
        int version;
    } cases[] = {{1, 1}, {7, 1}, {8, 2}, {24, 3}, {25, 4}, {1273, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(render_qr_code(std::string(c.length, 'q')).width, side_for_version(c.version));
    }
}

TEST(QrCodeTest, LargerModulesAreWholeBlocksOfTheSameSymbol) {
    // One pixel a module without a quiet zone is the bare symbol (version 3 here); seven
    // pixels a module with four light modules around is the same symbol, block by block.
    const std::string text = "http://192.168.1.20:8080";
    const RgbImage bare = render_qr_code(text, 1, 0);
    ASSERT_EQ(bare.width, 29);
    const RgbImage big = render_qr_code(text, 7, 4);
    ASSERT_EQ(big.width, (29 + 8) * 7);
    ASSERT_EQ(big.height, big.width);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) {
            const int row = y / 7 - 4;
            const int column = x / 7 - 4;
            const bool inside = row >= 0 && row < 29 && column >= 0 && column < 29;
            ASSERT_EQ(pixel(big, x, y), inside ? pixel(bare, column, row) : WHITE) << x << "," << y;
        }
    // The default size is the same code drawn with QR_MODULE_PIXELS and QR_BORDER_MODULES.
    const RgbImage usual = render_qr_code(text);
    EXPECT_EQ(usual.rgb, render_qr_code(text, QR_MODULE_PIXELS, QR_BORDER_MODULES).rgb);
}

TEST(QrCodeTest, TextThatCannotBeEncodedThrows) {
    EXPECT_THROW(render_qr_code(std::string(1274, 'q')), std::system_error);
    EXPECT_THROW(render_qr_code(""), std::system_error);
    EXPECT_THROW(render_qr_code(std::string("http://a\0b", 10)), std::invalid_argument);
    EXPECT_THROW(render_qr_code("http://lyrentis.local", 0, 4), std::invalid_argument);
    EXPECT_THROW(render_qr_code("http://lyrentis.local", 4, -1), std::invalid_argument);
}
}  // namespace
