// SPDX-License-Identifier: GPL-3.0-or-later
// The song's names in the library: a scan reads each music folder's names by its own
// pattern, the file keeps them, and one folder's names can be read again on their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/karaoke_library.h"
#include "library/track_names.h"
#include "temp_dir.h"
#include "touch.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// Records in library order as "artist|title|disc".
std::vector<std::string> names(const KaraokeLibrary& library) {
    std::vector<std::string> result;
    for (const auto& track : library.tracks()) {
        result.push_back(track->artist() + "|" + track->title() + "|" + track->disc());
    }
    return result;
}

std::vector<std::string> ids(const KaraokeLibrary& library) {
    std::vector<std::string> result;
    for (const auto& track : library.tracks()) result.emplace_back(track->id());
    return result;
}

NamePattern pattern(std::string_view text) {
    return NamePattern::from_text(text).value();
}

struct TwoFolders {
    TwoFolders() {
        touch(fs::path(first) / "SC8125-05 - Queen - Bohemian Rhapsody.zip");
        touch(fs::path(second) / "Bohemian Rhapsody - Queen.cdg");
        // A folder whose name starts with the second's is not below it.
        touch(fs::path(third) / "Bohemian Rhapsody - Queen.mp4");
    }

    TempDir dir;
    fs::path data = dir.path() / "data";
    std::string first = (dir.path() / "one").string();
    std::string second = (dir.path() / "two").string();
    std::string third = (dir.path() / "two more").string();
};

}  // namespace

TEST(LibraryNames, ScanReadsEachFolderByItsPatternAndTheFileKeepsThem) {
    TwoFolders music;
    fs::create_directories(music.data);
    KaraokeLibrary library(music.data);
    library.scan_folders({music.first, music.second, music.third}, nullptr,
                         {{music.second, pattern("Title - Artist")}});
    const auto expected = ElementsAre("Queen|Bohemian Rhapsody|SC8125-05",
                                      "Queen|Bohemian Rhapsody|", "Bohemian Rhapsody|Queen|");
    EXPECT_THAT(names(library), expected);
    EXPECT_THAT(names(KaraokeLibrary(music.data)), expected);
}

TEST(LibraryNames, ReadingOneFolderAgainChangesOnlyItsRecords) {
    TwoFolders music;
    fs::create_directories(music.data);
    KaraokeLibrary library(music.data);
    library.scan_folders({music.first, music.second, music.third});
    const auto before = ids(library);
    ASSERT_THAT(names(library),
                ElementsAre("Queen|Bohemian Rhapsody|SC8125-05", "Bohemian Rhapsody|Queen|",
                            "Bohemian Rhapsody|Queen|"));

    library.reread_names(music.second, pattern("Title - Artist"));
    const auto expected = ElementsAre("Queen|Bohemian Rhapsody|SC8125-05",
                                      "Queen|Bohemian Rhapsody|", "Bohemian Rhapsody|Queen|");
    EXPECT_THAT(names(library), expected);
    EXPECT_EQ(ids(library), before);
    EXPECT_THAT(names(KaraokeLibrary(music.data)), expected);
    // The search sees the new names at once.
    EXPECT_EQ(library.find_songs("queen bohemian", 10).size(), 2u);

    // When the file cannot be written, nothing changes.
    fs::remove_all(music.data);
    testing::internal::CaptureStdout();
    EXPECT_THROW(library.reread_names(music.second, pattern("Automatic")), ScanError);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("Error saving library: "));
    EXPECT_THAT(names(library), expected);
}
