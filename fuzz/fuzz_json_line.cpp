// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the web API's JSON writer (dump_json_line): any value the program
// can hold, with texts and keys of any bytes (file names that are not UTF-8 included),
// is written as one line of printable ASCII that nlohmann's parser reads back as the same
// value, each text being the bytes' UTF-8 reading with U+FFFD for what is not UTF-8.
// Numbers are integers of 64 bits, signed or not, and finite floating-point numbers; the
// program holds no others.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "library/json_line.h"
#include "library/text.h"
#include "library/utf8.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 4;
constexpr std::size_t MAX_ITEMS = 5;
constexpr std::size_t MAX_TEXT = 48;

// A text as it must come back: unchanged when UTF-8, else read with U+FFFD.
std::string read_back(const std::string& bytes) {
    return is_valid_utf8(bytes) ? bytes : utf8_or_replacement(bytes);
}

// Builds a value from the input.
Json make_value(FuzzedDataProvider& input, int depth) {
    switch (input.ConsumeIntegralInRange(0, depth < MAX_DEPTH ? 7 : 5)) {
        case 0:
            return nullptr;
        case 1:
            return input.ConsumeBool();
        case 2:
            return input.ConsumeIntegral<std::int64_t>();
        case 3:
            return input.ConsumeIntegral<std::uint64_t>();
        case 4: {
            const double number = input.ConsumeFloatingPoint<double>();
            return std::isfinite(number) ? number : 0.0;
        }
        case 5:
            return input.ConsumeRandomLengthString(MAX_TEXT);
        case 6: {
            Json array = Json::array();
            const std::size_t items = input.ConsumeIntegralInRange<std::size_t>(0, MAX_ITEMS);
            for (std::size_t i = 0; i < items; ++i) array.push_back(make_value(input, depth + 1));
            return array;
        }
        default: {
            Json object = Json::object();
            const std::size_t items = input.ConsumeIntegralInRange<std::size_t>(0, MAX_ITEMS);
            for (std::size_t i = 0; i < items; ++i) {
                std::string key = input.ConsumeRandomLengthString(MAX_TEXT);
                object[key] = make_value(input, depth + 1);
            }
            return object;
        }
    }
}

// The value a reader must get back from the written value.
Json read_back(const Json& value) {
    if (value.is_string()) return read_back(value.get_ref<const std::string&>());
    if (value.is_array()) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(read_back(item));
        return array;
    }
    if (value.is_object()) {
        // Two keys that read back alike are one key to a reader: the later value wins, in
        // the place of the first, as nlohmann's parser does.
        Json object = Json::object();
        for (const auto& [key, item] : value.items()) object[read_back(key)] = read_back(item);
        return object;
    }
    return value;
}

// Equal as JSON values; an integer compares by its value, whether signed or not.
bool same(const Json& a, const Json& b) {
    if (a.is_number_integer() && b.is_number_integer()) {
        if (a.is_number_unsigned() != b.is_number_unsigned()) {
            const Json& signed_one = a.is_number_unsigned() ? b : a;
            const Json& unsigned_one = a.is_number_unsigned() ? a : b;
            return signed_one.get<std::int64_t>() >= 0 &&
                   static_cast<std::uint64_t>(signed_one.get<std::int64_t>()) ==
                       unsigned_one.get<std::uint64_t>();
        }
        return a == b;
    }
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!same(a[i], b[i])) return false;
        }
        return true;
    }
    if (a.is_object()) {
        auto it = b.begin();
        for (const auto& [key, item] : a.items()) {
            if (key != it.key() || !same(item, it.value())) return false;
            ++it;
        }
        return true;
    }
    return a == b;
}

[[noreturn]] void fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", what, line.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Json value = make_value(input, 0);
    const Json expected = read_back(value);

    const std::string line = dump_json_line(value);
    for (const char c : line) {
        if (c < 0x20 || c > 0x7E) fail("not one line of printable ASCII", line);
    }
    Json parsed;
    try {
        parsed = Json::parse(line);
    } catch (const std::exception& error) {
        fail(error.what(), line);
    }
    if (!same(parsed, expected)) fail("reads back as another value", line);

    std::string appended = "[";
    append_json_line(appended, value);
    if (appended != "[" + line) fail("append_json_line differs from dump_json_line", line);
    return 0;
}
