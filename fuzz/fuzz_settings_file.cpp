// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings file's reader (folders_from_settings_text), which
// load_settings turns into "Error loading settings: ..." and an empty folder list when it
// throws. Properties:
// - any text either gives a folder list or throws a std::exception;
// - it gives one exactly when nlohmann reads it as an object whose "folders", if there,
//   is a list of texts, and the list is those texts in order;
// - a list read is written back (settings_text) and read again as the same list, and
//   writing that gives the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/settings.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::optional<std::vector<std::string>> read(const std::string& text) {
    try {
        return folders_from_settings_text(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The folder list as nlohmann's own reading of the text gives it, or nothing when the
// text is no settings object.
std::optional<std::vector<std::string>> expected_folders(const std::string& text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!document.is_object()) return std::nullopt;
    std::vector<std::string> folders;
    if (!document.contains("folders")) return folders;
    const auto& list = document["folders"];
    if (!list.is_array()) return std::nullopt;
    for (const auto& item : list) {
        if (!item.is_string()) return std::nullopt;
        folders.push_back(item.get<std::string>());
    }
    return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto folders = read(text);  // anything thrown that is not a std::exception ends the run
    if (folders != expected_folders(text)) fail("read another folder list than the text holds");
    if (!folders) return 0;

    std::string written;
    try {
        written = settings_text(*folders);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    const auto again = read(written);
    if (again != folders) fail("a written folder list reads back as another");
    if (settings_text(*again) != written) fail("writing again gives another text");
    return 0;
}
