// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "library/file_io.h"

namespace {

/// Far out of range is as good as the nearest end: numbers are brought this close before
/// any conversion, so none overflows.
constexpr long long FAR_OUT = 1'000'000'000;

/// The folder list of a settings object; anything but a list of texts is refused whole
/// rather than half taken.
std::vector<std::string> read_folders(const nlohmann::ordered_json& document) {
    const auto folders = document.find(Settings::FOLDERS_KEY);
    // A missing key is an ordinary empty list. The throws below instead reach load_settings'
    // catch, which then gives up the whole file, not the folders alone.
    if (folders == document.end()) return {};
    if (!folders->is_array()) throw std::runtime_error("'folders' is not a list");
    std::vector<std::string> list;
    for (const auto& folder : *folders) {
        if (!folder.is_string())
            throw std::runtime_error("'folders' holds something other than text");
        list.push_back(folder.get<std::string>());
    }
    return list;
}

}  // namespace

// With AUTO_ADVANCE (5 to 60, can be off), 0 and -4 give 0, 3 gives 5 and 90 gives 60. The off
// test must come first, or 0 would be raised to `min`.
int SettingSpec::clamp(long long value) const {
    if (can_be_off && value <= 0) return 0;
    return static_cast<int>(std::clamp<long long>(value, min, max));
}

std::optional<int> SettingSpec::read(const nlohmann::ordered_json& value) const {
    // The switch test comes before the number branches, so a file's 1 or 0 is not taken for true
    // or false.
    if (is_switch) {
        if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
        return std::nullopt;
    }
    if (!names.empty()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The comparison is exact and takes in the JSON type: "Rotation" or the number 1
            // matches no name of QUEUE_ORDER, while "rotation" gives 1.
            if (value == names[i]) return static_cast<int>(i);
        }
        return std::nullopt;
    }
    // Unsigned values must be tested first, because is_number_integer is true for them as well.
    // Read as long long, 18446744073709551615 would turn negative and could count as off; here it
    // is cut to FAR_OUT and then clamped to `max`.
    if (value.is_number_unsigned()) {
        return clamp(static_cast<long long>(
            std::min<unsigned long long>(value.get<unsigned long long>(), FAR_OUT)));
    }
    if (value.is_number_integer()) return clamp(value.get<long long>());
    if (value.is_number_float()) {
        const double far = static_cast<double>(FAR_OUT);
        // The double is bounded before rounding because llround has no defined result outside long
        // long's range. Halves round away from zero, so 12.5 becomes 13.
        return clamp(std::llround(std::clamp(value.get<double>(), -far, far)));
    }
    return std::nullopt;
}

nlohmann::ordered_json SettingSpec::write(int value) const {
    if (is_switch) return value != 0;
    // The index is not checked here: a choice's `max` has to be the number of its names less one,
    // as `set` and `read` then keep the value inside the list.
    if (!names.empty()) return names[static_cast<std::size_t>(value)];
    return value;
}

std::vector<std::string> folders_from_settings_text(const std::string& text) {
    const auto document = nlohmann::ordered_json::parse(text);
    if (!document.is_object())
        throw std::runtime_error("the settings file does not hold an object");
    return read_folders(document);
}

std::string settings_text(const std::vector<std::string>& folders) {
    nlohmann::ordered_json document;
    document[Settings::FOLDERS_KEY] = folders;
    // The `true` asks for ASCII output with escapes; dump throws on a string that is not valid
    // UTF-8.
    return document.dump(2, ' ', true);
}

std::vector<std::string> Settings::load_settings() {
    // Everything from an earlier load goes first, so that each early return below leaves the
    // settings at their absent values and not a mix of two files.
    document_ = nlohmann::ordered_json::object();
    values_.clear();
    texts_.clear();
    name_patterns_.clear();
    name_patterns_text_ = nullptr;
    multiplex_folders_.clear();
    multiplex_folders_written_ = false;
    std::error_code exists_error;
    // With the error code the check does not throw; a path that cannot be examined counts as a
    // missing file.
    if (!std::filesystem::exists(settings_file_, exists_error)) return {};
    std::vector<std::string> folders;
    try {
        auto document = nlohmann::ordered_json::parse(read_whole_file(settings_file_));
        if (!document.is_object())
            throw std::runtime_error("the settings file does not hold an object");
        folders = read_folders(document);
        // Taken over only once the folders have been read: if read_folders throws, document_ is
        // still the empty object and none of the file's keys reach the next save.
        document_ = std::move(document);
    } catch (const std::exception& error) {
        // The next save writes a new file in its place.
        std::cout << "Error loading settings: " << error.what() << std::endl;
        return {};
    }
    for (const SettingSpec* setting : ALL) {
        const auto found = document_.find(setting->key);
        // Without an entry in values_ or texts_, save_settings leaves the key out, and value() and
        // text() answer with the absent value.
        if (found == document_.end()) continue;
        if (setting->is_text()) {
            if (found->is_string()) {
                texts_[setting->key] = found->get<std::string>();
            } else {
                std::cout << "Error loading settings: '" << setting->key << "' is not a text"
                          << std::endl;
            }
            continue;
        }
        // An unknown name of a choice passes all three branches silently: no value is stored, so
        // value() gives `absent` while document_ keeps the file's name for the next save.
        if (const auto value = setting->read(*found)) {
            values_[setting->key] = *value;
        } else if (setting->is_switch) {
            std::cout << "Error loading settings: '" << setting->key << "' is not true or false"
                      << std::endl;
            // Storing the absent value makes the next save replace the bad one, such as "yes" by
            // true for SHOW_JOIN_CODE.
            values_[setting->key] = setting->absent;
        } else if (setting->names.empty()) {
            // A number that is none is written back as the value it counts as.
            std::cout << "Error loading settings: '" << setting->key << "' is not a number"
                      << std::endl;
            values_[setting->key] = setting->absent;
        }
    }
    _read_name_patterns();
    _read_multiplex_folders();
    return folders;
}

void Settings::_read_multiplex_folders() {
    const auto found = document_.find(MULTIPLEX_FOLDERS_KEY);
    if (found == document_.end()) return;
    if (!found->is_array()) {
        // Kept in the file as it was until a folder is marked.
        std::cout << "Error loading settings: '" << MULTIPLEX_FOLDERS_KEY << "' is not a list"
                  << std::endl;
        return;
    }
    // Set even when the list is empty or holds bad entries. The next save writes the list from
    // multiplex_folders_, so entries left out below disappear from the file then.
    multiplex_folders_written_ = true;
    for (const auto& folder : *found) {
        if (!folder.is_string()) {
            std::cout << "Error loading settings: a folder of '" << MULTIPLEX_FOLDERS_KEY
                      << "' is not a text" << std::endl;
            continue;
        }
        // A folder listed twice is kept once, at its first place.
        if (!multiplex_folder(folder.get<std::string>())) {
            multiplex_folders_.push_back(folder.get<std::string>());
        }
    }
}

bool Settings::multiplex_folder(std::string_view folder) const {
    return std::find(multiplex_folders_.begin(), multiplex_folders_.end(), folder) !=
           multiplex_folders_.end();
}

void Settings::set_multiplex_folder(const std::string& folder, bool marked) {
    const auto found = std::find(multiplex_folders_.begin(), multiplex_folders_.end(), folder);
    // Nothing to change, so the written flag stays too: unmarking a folder that has no mark does
    // not add the key to the file. Past this line, `found` is a valid element whenever the mark is
    // being removed.
    if (marked == (found != multiplex_folders_.end())) return;
    if (marked) {
        multiplex_folders_.push_back(folder);
    } else {
        multiplex_folders_.erase(found);
    }
    // Needed after a removal as well: an emptied list must overwrite the one still held in
    // document_.
    multiplex_folders_written_ = true;
}

void Settings::_read_name_patterns() {
    const auto found = document_.find(NAME_PATTERNS_KEY);
    if (found == document_.end()) return;
    if (!found->is_object()) {
        std::cout << "Error loading settings: '" << NAME_PATTERNS_KEY << "' is not an object"
                  << std::endl;
        return;
    }
    // The whole object is copied before its entries are judged, so refused ones are still written
    // back by the next save.
    name_patterns_text_ = *found;
    for (const auto& [folder, text] : found->items()) {
        std::string error = "not a text";
        std::optional<NamePattern> pattern;
        if (text.is_string()) pattern = NamePattern::from_text(text.get<std::string>(), &error);
        if (!pattern) {
            // That folder is read as Automatic; the entry stays for the operator to mend.
            std::cout << "Error loading settings: the name pattern of '" << folder << "' is "
                      << (text.is_string() ? "refused: " : "") << error << std::endl;
            continue;
        }
        // Automatic is left out because name_pattern already answers with it for a folder that is
        // not in the map.
        if (pattern->text() != NamePattern::AUTOMATIC) name_patterns_.emplace(folder, *pattern);
    }
}

NamePattern Settings::name_pattern(std::string_view folder) const {
    const auto found = name_patterns_.find(folder);
    return found == name_patterns_.end() ? NamePattern() : found->second;
}

void Settings::set_name_pattern(const std::string& folder, const NamePattern& pattern) {
    // The text is null here when the file had no such key or held something other than an object;
    // from now on the new object replaces that value at each save, even if it stays empty.
    if (!name_patterns_text_.is_object()) name_patterns_text_ = nlohmann::ordered_json::object();
    if (pattern.text() == NamePattern::AUTOMATIC) {
        name_patterns_.erase(folder);
        name_patterns_text_.erase(folder);
        return;
    }
    // The map answers name_pattern and the JSON object feeds the save, so both must change
    // together.
    name_patterns_.insert_or_assign(folder, pattern);
    name_patterns_text_[folder] = pattern.text();
}

void Settings::drop_name_pattern(std::string_view folder) {
    if (const auto found = name_patterns_.find(folder); found != name_patterns_.end())
        name_patterns_.erase(found);
    // Erased whether or not the map had the folder, since a refused pattern has its entry only
    // here.
    if (name_patterns_text_.is_object()) name_patterns_text_.erase(std::string(folder));
}

int Settings::value(const SettingSpec& setting) const {
    const auto found = values_.find(setting.key);
    return found == values_.end() ? setting.absent : found->second;
}

void Settings::set(const SettingSpec& setting, int value) {
    if (setting.is_text()) return;  // set_text's
    values_[setting.key] = setting.clamp(value);
}

std::string Settings::text(const SettingSpec& setting) const {
    const auto found = texts_.find(setting.key);
    return found == texts_.end() ? std::string(setting.absent_text) : found->second;
}

void Settings::set_text(const SettingSpec& setting, std::string text) {
    // For LYRICS_SCREEN an empty text is stored, and so written, as "auto".
    texts_[setting.key] = text.empty() ? std::string(setting.absent_text) : std::move(text);
}

void Settings::save_settings(const std::vector<std::string>& folders) const {
    try {
        // Works on a copy, as document_ stays as last read. Assigning to a key it already has
        // keeps that key's place; new keys go to the end in the order of ALL.
        nlohmann::ordered_json document = document_;
        document[FOLDERS_KEY] = folders;
        for (const SettingSpec* setting : ALL) {
            const auto found = values_.find(setting->key);
            if (found != values_.end()) document[setting->key] = setting->write(found->second);
            if (const auto text = texts_.find(setting->key); text != texts_.end())
                document[setting->key] = text->second;
        }
        if (!name_patterns_text_.is_null()) document[NAME_PATTERNS_KEY] = name_patterns_text_;
        if (multiplex_folders_written_) document[MULTIPLEX_FOLDERS_KEY] = multiplex_folders_;
        // The text is complete before the write begins, so a dump that throws leaves the file on
        // disk untouched.
        write_file_atomically(settings_file_, document.dump(2, ' ', true));
    } catch (const std::exception& error) {
        std::cout << "Error saving settings: " << error.what() << std::endl;
    }
}
