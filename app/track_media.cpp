// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_media.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include "file_io.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;

struct ArchiveCloser {
    // Read only: nothing to write back, so the archive is discarded, not closed.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

// Folds A to Z alone, whatever the locale; other bytes, such as those of UTF-8 letters, pass
// unchanged.
char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

ArchivePtr open_archive(const std::string& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    // zip_open gives only a number on failure; it takes a zip_error_t to turn it into text, copied
    // before zip_error_fini frees it.
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot open archive " + path + ": " + text);
    }
    return ArchivePtr(archive);
}

/// Index of the first member, in central-directory order, whose name ends in `suffix`.
std::optional<zip_uint64_t> first_member(zip_t* archive, std::string_view suffix) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // A member whose name cannot be had is passed over.
        if (name && ends_with_ignoring_case(name, suffix)) return static_cast<zip_uint64_t>(i);
    }
    return std::nullopt;
}

/// Reads a member from its first byte to its end, handing each chunk to `sink`. Reading
/// to the end is what makes libzip compare the CRC: a damaged member throws here.
void read_member(zip_t* archive, zip_uint64_t index,
                 const std::function<void(const char*, std::size_t)>& sink) {
    const char* name = zip_get_name(archive, index, 0);
    // The name serves the error messages alone, so a member without one is still read.
    const std::string member = name ? name : "?";
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) throw std::runtime_error("cannot read " + member + ": " + zip_strerror(archive));
    std::array<char, READ_CHUNK> buffer;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            const std::string text = zip_error_strerror(zip_file_get_error(file));
            zip_fclose(file);
            throw std::runtime_error("cannot read " + member + ": " + text);
        }
        if (n == 0) break;
        // The sink may throw, as on a full disk; the member is closed before the exception goes
        // on.
        try {
            sink(buffer.data(), static_cast<std::size_t>(n));
        } catch (...) {
            zip_fclose(file);
            throw;
        }
    }
    if (const int code = zip_fclose(file); code != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot read " + member + ": " + text);
    }
}

/// Copies a member into a new file named lyrentis-XXXXXX.mp3 in `temp_dir` and returns
/// its path. On failure the partial copy is removed.
std::string copy_member_to_temp(zip_t* archive, zip_uint64_t index, const fs::path& temp_dir) {
    std::string path = (temp_dir / "lyrentis-XXXXXX.mp3").string();
    // The 4 is the length of ".mp3", which mkstemps leaves alone; it writes the unique name over
    // the X's in `path` itself.
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file in " + temp_dir.string() + ": " +
                                 std::strerror(errno));
    bool open = true;
    try {
        read_member(archive, index, [&](const char* data, std::size_t size) {
            while (size > 0) {
                // write() may take less than it is given: of 65536 bytes it may take 40000, and
                // the next round offers the remaining 25536. An interrupted call is simply made
                // again.
                const ssize_t written = ::write(fd, data, size);
                if (written < 0) {
                    if (errno == EINTR) continue;
                    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
                }
                data += written;
                size -= static_cast<std::size_t>(written);
            }
        });
        // Cleared before the call, because on Linux close() gives up the descriptor even when it
        // reports an error; the handler below must not close it twice.
        open = false;
        if (::close(fd) != 0)
            throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    } catch (const std::runtime_error&) {
        if (open) ::close(fd);
        // A failed removal is ignored, so the caller gets the error that stopped the copy.
        std::error_code ignored;
        fs::remove(path, ignored);
        throw;
    }
    return path;
}

TrackMedia read_zip(const std::string& full_path, const fs::path& temp_dir) {
    TrackMedia media;
    const ArchivePtr archive = open_archive(full_path);
    const auto audio = first_member(archive.get(), ".mp3");
    const auto graphics = first_member(archive.get(), ".cdg");
    if (audio) media.audio_path = copy_member_to_temp(archive.get(), *audio, temp_dir);
    if (graphics) {
        try {
            read_member(archive.get(), *graphics, [&](const char* data, std::size_t size) {
                // Chunks arrive in order and are appended, so the graphics end up whole however
                // many reads they took.
                media.graphics.insert(media.graphics.end(), data, data + size);
            });
        } catch (...) {
            // The copy made above is of no use when the track cannot be played.
            if (!media.audio_path.empty()) {
                std::error_code ignored;
                fs::remove(media.audio_path, ignored);
            }
            throw;
        }
    }
    return media;
}

TrackMedia read_cdg(const std::string& full_path) {
    TrackMedia media;
    const std::string bytes = read_whole_file(full_path);
    media.graphics.assign(bytes.begin(), bytes.end());
    if (const auto sibling = mp3_sibling(full_path)) media.audio_path = sibling->string();
    return media;
}

}  // namespace

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    // Without this the start of the comparison would lie before the text. For "A.MP3" and ".mp3"
    // it begins at offset 5 - 4 = 1.
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(),
                      text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return ascii_lower(a) == ascii_lower(b); });
}

std::optional<fs::path> mp3_sibling(const fs::path& cdg_path) {
    const std::string text = cdg_path.string();
    if (text.size() < 4) return std::nullopt;
    // Cuts four characters without looking at them, so the path must end in a four-character
    // extension: "/songs/a.cdg" gives "/songs/a".
    const std::string stem_path = text.substr(0, text.size() - 4);
    std::error_code error;
    const fs::path exact = stem_path + ".mp3";
    // An exact ".mp3" wins over other spellings and saves reading the folder.
    if (fs::exists(exact, error)) return exact;

    // The same name before the extension, with ".mp3" in any letter case.
    const fs::path folder = fs::path(text).parent_path();
    const std::string stem_name = fs::path(stem_path).filename().string();
    std::vector<std::string> candidates;
    // A bare file name has an empty parent, hence ".". Errors go into `error` and end the loop, so
    // an unreadable folder yields no sibling instead of an exception.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        // The length check keeps out longer names: for the stem "song", "song.MP3" has 4 + 4 = 8
        // characters and fits, "song2.mp3" has 9. The stem itself must match in letter case too.
        if (name.size() == stem_name.size() + 4 &&
            name.compare(0, stem_name.size(), stem_name) == 0 &&
            ends_with_ignoring_case(name, ".mp3") && !it->is_directory(ignored)) {
            candidates.push_back(name);
        }
    }
    if (candidates.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes the choice the same each time. Capitals sort
    // first, so "a.MP3" is taken before "a.Mp3".
    std::sort(candidates.begin(), candidates.end());
    return folder / candidates.front();
}

TrackMedia read_track_media(const std::string& full_path, const fs::path& temp_dir) {
    if (ends_with_ignoring_case(full_path, ".zip")) return read_zip(full_path, temp_dir);
    if (ends_with_ignoring_case(full_path, ".cdg")) return read_cdg(full_path);
    // Any other extension gives empty media, not an error; the caller has to check for it.
    return {};
}
