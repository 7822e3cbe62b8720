// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

/// Whether zbarimg (zbar-tools), the reader the tests read QR codes back with as a phone
/// would, is missing.
inline bool zbarimg_missing() {
    return std::system("command -v zbarimg >/dev/null 2>&1") != 0;
}

/// What zbarimg reads in the picture file `file`: the symbols' texts, one a line; empty
/// when it finds none.
inline std::string zbar_read(const std::filesystem::path& file) {
    const std::string command = "zbarimg --raw -q --nodbus '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string text;
    std::array<char, 4096> buffer;
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        text.append(buffer.data(), n);
    pclose(pipe);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}
