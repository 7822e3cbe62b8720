// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/video_engine_protocol.h"

#include <unistd.h>

#include <charconv>
#include <stdexcept>

namespace video_engine {

namespace {

// Used only when sysconf() reports no positive page size.
constexpr std::size_t PAGE_FALLBACK = 4096;

// The next multiple of `unit`, by integer division; `unit` must not be 0. For 3416 and 64: 3479 /
// 64 is 54, so 3456. A value that is already a multiple stays as it is.
std::size_t round_up(std::size_t value, std::size_t unit) {
    return (value + unit - 1) / unit * unit;
}

}  // namespace

// Puts one NUL before each argument and none at the end, so an empty argument survives the trip:
// "free" with "3" becomes "free", NUL, "3".
std::string encode(std::string_view kind, std::initializer_list<std::string_view> args) {
    if (kind.empty()) throw std::invalid_argument("a message needs a kind");
    std::string datagram(kind);
    for (const std::string_view arg : args) {
        datagram += '\0';
        datagram += arg;
    }
    if (datagram.size() > MAX_MESSAGE_BYTES) {
        throw std::invalid_argument("message longer than " + std::to_string(MAX_MESSAGE_BYTES) +
                                    " bytes");
    }
    // A NUL inside a part would split it in two on the other side.
    std::size_t nuls = 0;
    // Each argument brought exactly one separator, so a higher count means a NUL came from the
    // kind or from an argument's text.
    for (const char c : datagram) nuls += c == '\0';
    if (nuls != args.size()) throw std::invalid_argument("a message part holds a NUL byte");
    return datagram;
}

// Undoes encode(): cuts at each NUL and copies the parts, so the message does not depend on the
// caller's buffer.
std::optional<Message> decode(std::string_view datagram) {
    if (datagram.empty() || datagram.size() > MAX_MESSAGE_BYTES) return std::nullopt;
    Message message;
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        const std::size_t end = datagram.find('\0', start);
        const std::string_view part = datagram.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (first) {
            if (part.empty()) return std::nullopt;
            message.kind = part;
            first = false;
        } else {
            message.args.emplace_back(part);
        }
        // Checked after the part is stored: a datagram ending in NUL goes round once more and
        // yields an empty last argument.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return message;
}

std::optional<std::int64_t> parse_int(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 but is refused
    // because `end` falls short. A number out of range sets `error`.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parse_double(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string format_double(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "nan";
    return std::string(buffer, end);
}

std::optional<FrameLayout> FrameLayout::for_size(int width, int height, int slot_count) {
    // 16384 pixels a side is more than any screen; it keeps the sizes far from overflow.
    constexpr int MAX_SIDE = 16384;
    constexpr int MAX_SLOTS = 16;
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE || slot_count <= 0 ||
        slot_count > MAX_SLOTS) {
        return std::nullopt;
    }
    const long page = ::sysconf(_SC_PAGESIZE);
    FrameLayout layout;
    layout.width = width;
    layout.height = height;
    layout.slot_count = slot_count;
    layout.stride = round_up(static_cast<std::size_t>(width) * 4, ROW_ALIGNMENT);
    // Whole pages per slot: 800 x 600 has a stride of 3200 and 1920000 bytes, which 4096-byte
    // pages round up to 1921024.
    layout.slot_bytes = round_up(layout.stride * static_cast<std::size_t>(height),
                                 page > 0 ? static_cast<std::size_t>(page) : PAGE_FALLBACK);
    return layout;
}

}  // namespace video_engine
