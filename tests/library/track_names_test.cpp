// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "library/track_names.h"
#include "playback_fixtures.h"
#include "temp_dir.h"

// Checks how a track's artist, title and disc are worked out from its file name, its folder and
// its media tags. The name tests turn a pattern's text into a NamePattern with from_text, then
// compare what read makes of a stem and folder; the tag tests build small media files and archives
// in a temporary directory and give their paths to read_media_tags. Both sides meet in TrackNames,
// where an empty string means a field was not found. PrintTo makes failed comparisons readable;
// GoogleTest finds it by argument-dependent lookup, so it has to stand in TrackNames' own
// namespace, outside the unnamed one.
void PrintTo(const TrackNames& names, std::ostream* out) {
    *out << names.artist << " | " << names.title << " | " << names.disc;
}

namespace {

// One row of the name table: the first three fields go in, the last three are expected out. The
// views point at string literals, which live as long as the program, so a row owns nothing. An
// empty expected field means the pattern must leave it empty, not that it goes unchecked.
struct NameCase {
    std::string_view stem;
    std::string_view folder;
    std::string_view pattern;
    std::string_view artist;
    std::string_view title;
    std::string_view disc;
};

// A folder that gives no artist: under "Folder is the artist", "Bohemian Rhapsody" in "/." keeps
// an empty artist, while the same stem in "/Pop/Queen" gets Queen.
constexpr std::string_view TOP = "/.";
// This has to be the exact text of a built-in choice. Any other text is taken as a custom pattern
// and, having no {title} in it, would be refused before a name is read.
constexpr std::string_view AUTO = "Automatic";

// Real-world names and what each pattern makes of them: artist, title, disc.
const NameCase NAME_CASES[] = {
    // stem, folder, pattern, artist, title, disc
    // Automatic: the common forms.
    {"Queen - Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"SC8125-05 - Queen - Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", "SC8125-05"},
    {"Queen - Bohemian Rhapsody - SC8125-05", TOP, AUTO, "Queen", "Bohemian Rhapsody", "SC8125-05"},
    {"CB30012-03 - Adele - Hello", TOP, AUTO, "Adele", "Hello", "CB30012-03"},
    {"SF001-01 - Take That - Patience", TOP, AUTO, "Take That", "Patience", "SF001-01"},
    {"0028. Artist - Title", TOP, AUTO, "Artist", "Title", "0028"},
    {"0028 Artist - Title", TOP, AUTO, "Artist", "Title", "0028"},
    {"01 - Queen - Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", "01"},
    {"01 - Bohemian Rhapsody", TOP, AUTO, "", "Bohemian Rhapsody", "01"},
    {"AX-28794 - A Sky Full Of Stars [Coldplay]", TOP, AUTO, "Coldplay", "A Sky Full Of Stars",
     "AX-28794"},
    {"Yesterday (In the Style of The Beatles)", TOP, AUTO, "The Beatles", "Yesterday", ""},
    {"SC1234-02 - Hello [Karaoke - In the Style of Adele]", TOP, AUTO, "Adele", "Hello",
     "SC1234-02"},
    {"Bohemian Rhapsody - In the Style of Queen", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"[SC8125-05] Queen - Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", "SC8125-05"},
    // Bands that look like numbers or codes stay artists and titles.
    {"50 Cent - In Da Club", TOP, AUTO, "50 Cent", "In Da Club", ""},
    {"Prince - 1999", TOP, AUTO, "Prince", "1999", ""},
    {"311 - Amber", TOP, AUTO, "311", "Amber", ""},
    {"UB40 - Red Red Wine", TOP, AUTO, "UB40", "Red Red Wine", ""},
    {"Blink-182 - All the Small Things", TOP, AUTO, "Blink-182", "All the Small Things", ""},
    {"Logic - 1-800-273-8255", TOP, AUTO, "Logic", "1-800-273-8255", ""},
    // Separators: en dash, em dash, missing spaces, underscores, dashes inside words.
    {"Queen \xE2\x80\x93 Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"Queen\xE2\x80\x94"
     "Bohemian Rhapsody",
     TOP, AUTO, "",
     "Queen\xE2\x80\x94"
     "Bohemian Rhapsody",
     ""},
    {"Queen -Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"Queen- Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"Queen -- Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"Jay-Z - Empire State of Mind", TOP, AUTO, "Jay-Z", "Empire State of Mind", ""},
    {"AC-DC - Back In Black", TOP, AUTO, "AC-DC", "Back In Black", ""},
    {"Queen_-_Bohemian_Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"SC8125_05_-_Queen_-_Bohemian_Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", "SC8125_05"},
    {"Queen_-_Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"Queen \x96 Bohemian Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", ""},
    {"Motörhead - Ace of Spades", TOP, AUTO, "Motörhead", "Ace of Spades", ""},
    {"MÖ\x96X", TOP, AUTO, "", "MÖ\x96X", ""},
    // Three parts and no disc: the title keeps the rest.
    {"Artist - Title - Live Version", TOP, AUTO, "Artist", "Title - Live Version", ""},
    {"Artist - Title \xE2\x80\x93 Live", TOP, AUTO, "Artist", "Title - Live", ""},
    // Maker and karaoke marks go; versions stay.
    {"Artist - Title [SC Karaoke]", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title (Karaoke Version)", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title (With Vocals)", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title (Karaoke) (Live)", TOP, AUTO, "Artist", "Title (Live)", ""},
    {"Artist - Title [Karaoke]", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title [SBI Kar", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title (Live", TOP, AUTO, "Artist", "Title (Live", ""},
    {"Artist - Title (Instrumental)", TOP, AUTO, "Artist", "Title (Instrumental)", ""},
    {"Artist - Title (MP3+G)", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title - [SC]", TOP, AUTO, "Artist", "Title", ""},
    {"Artist - Title (Version Karaoké)", TOP, AUTO, "Artist", "Title", ""},
    // What Automatic cannot read.
    {"Bohemian Rhapsody - Queen", TOP, AUTO, "Bohemian Rhapsody", "Queen", ""},
    {"Bohemian Rhapsody", TOP, AUTO, "", "Bohemian Rhapsody", ""},
    {"  Bohemian   Rhapsody  ", TOP, AUTO, "", "Bohemian Rhapsody", ""},
    {"Queen  -  Bohemian\tRhapsody (Live  at  Wembley)", TOP, AUTO, "Queen",
     "Bohemian Rhapsody (Live at Wembley)", ""},
    {"[Karaoke]", TOP, AUTO, "", "[Karaoke]", ""},
    {"-", TOP, AUTO, "", "-", ""},
    {"", TOP, AUTO, "", "", ""},
    {"Beyoncé - Halo", TOP, AUTO, "Beyoncé", "Halo", ""},
    {"Caf\xe9 - Cr\xe8me", TOP, AUTO, "Caf\xe9", "Cr\xe8me", ""},
    {"\xff\xfe - \x80", TOP, AUTO, "\xff\xfe", "\x80", ""},
    {"A - B - C - D - E - F - G - H - I - J", TOP, AUTO, "A", "B - C - D - E - F - G - H - I - J",
     ""},

    // Fixed patterns take fields by position; too few parts read as Automatic.
    {"Queen - Bohemian Rhapsody", TOP, "Artist - Title", "Queen", "Bohemian Rhapsody", ""},
    {"Bohemian Rhapsody - Queen", TOP, "Title - Artist", "Queen", "Bohemian Rhapsody", ""},
    {"Bohemian Rhapsody - Live - Queen", TOP, "Title - Artist", "Queen", "Bohemian Rhapsody - Live",
     ""},
    {"SC8125-05 - Bohemian Rhapsody - Queen [SC Karaoke]", TOP, "Title - Artist", "Queen",
     "Bohemian Rhapsody", "SC8125-05"},
    {"Bohemian Rhapsody \xE2\x80\x93 Queen", "/Title first", "Title - Artist", "Queen",
     "Bohemian Rhapsody", ""},
    {"Bohemian Rhapsody", TOP, "Title - Artist", "", "Bohemian Rhapsody", ""},
    {"Hello [Adele]", TOP, "Title - Artist", "Adele", "Hello", ""},
    {"Prince - 1999", TOP, "Artist - Title", "Prince", "1999", ""},
    {"1999 - Prince", TOP, "Title - Artist", "Prince", "1999", ""},
    {"X123 - Queen - Bohemian Rhapsody", TOP, "Disc - Artist - Title", "Queen", "Bohemian Rhapsody",
     "X123"},
    {"0028. Queen - Bohemian Rhapsody (Karaoke)", TOP, "Disc - Artist - Title", "Queen",
     "Bohemian Rhapsody", "0028"},
    {"X123 - Bohemian Rhapsody - Queen", TOP, "Disc - Title - Artist", "Queen", "Bohemian Rhapsody",
     "X123"},
    {"Queen - Bohemian Rhapsody - X123", TOP, "Artist - Title - Disc", "Queen", "Bohemian Rhapsody",
     "X123"},
    {"Queen - Bohemian Rhapsody", TOP, "Disc - Artist - Title", "Queen", "Bohemian Rhapsody", ""},

    // The folder is the artist.
    {"Bohemian Rhapsody", "/Pop/Queen", "Folder is the artist", "Queen", "Bohemian Rhapsody", ""},
    {"Queen - Bohemian Rhapsody", "/Pop/Queen", "Folder is the artist", "Queen",
     "Bohemian Rhapsody", ""},
    {"queen - Bohemian Rhapsody", "/Pop/Queen", "Folder is the artist", "Queen",
     "Bohemian Rhapsody", ""},
    {"Bohemian Rhapsody - Queen", "/Pop/Queen", "Folder is the artist", "Queen",
     "Bohemian Rhapsody", ""},
    {"SC8125-05 - Queen - Bohemian Rhapsody", "/Queen", "Folder is the artist", "Queen",
     "Bohemian Rhapsody", "SC8125-05"},
    {"Bohemian Rhapsody - Live", "/Queen", "Folder is the artist", "Queen",
     "Bohemian Rhapsody - Live", ""},
    {"Queen - Bohemian Rhapsody", "/.", "Folder is the artist", "Queen", "Bohemian Rhapsody", ""},
    {"Bohemian Rhapsody", "/.", "Folder is the artist", "", "Bohemian Rhapsody", ""},
    {"Cr\xe8me - Caf\xe9", "/Chansons/Caf\xe9", "Folder is the artist", "Caf\xe9", "Cr\xe8me", ""},
    {"Hello [Adele]", "/Adele", "Folder is the artist", "Adele", "Hello", ""},

    // Custom patterns.
    {"SC8125-05_Bohemian Rhapsody_Queen", TOP, "{disc}_{title}_{artist}", "Queen",
     "Bohemian Rhapsody", "SC8125-05"},
    {"Title - Live - Queen", TOP, "{title} - {artist}", "Queen", "Title - Live", ""},
    {"Queen - Title - Live", TOP, "{artist} - {title}", "Queen", "Title - Live", ""},
    {"Queen: Bohemian Rhapsody (Karaoke) #12", TOP, "{artist}: {title} #{disc}", "Queen",
     "Bohemian Rhapsody", "12"},
    {"[Pop] Queen - Bohemian Rhapsody", TOP, "[{any}] {artist} - {title}", "Queen",
     "Bohemian Rhapsody", ""},
    {"Bohemian Rhapsody", TOP, "{title}", "", "Bohemian Rhapsody", ""},
    {"SC8125-05_Bohemian_Rhapsody_Queen", TOP, "{disc}_{title}_{artist}", "Queen",
     "Bohemian Rhapsody", "SC8125-05"},
    {"SC8125-05_Bohemian Rhapsody [SC Karaoke]_Queen", TOP, "{disc}_{title}_{artist}", "Queen",
     "Bohemian Rhapsody", "SC8125-05"},
    {"Queen - Bohemian Rhapsody", TOP, "{disc}_{title}_{artist}", "Queen", "Bohemian Rhapsody", ""},
};

// Names a row in failure messages, since the table has no row labels. The quotes make blanks at
// the ends of a stem visible, as in "  Bohemian   Rhapsody  ". The views are turned into strings
// because + does not join a string and a string_view in C++20 and before.
std::string describe(const NameCase& c) {
    return "\"" + std::string(c.stem) + "\" in " + std::string(c.folder) + " as " +
           std::string(c.pattern);
}

// Runs the whole table in one test. A wrong reading is reported and the loop goes on, so one run
// shows every row that differs; a pattern that is refused ends the test at that row.
TEST(TrackNames, EachPatternReadsRealWorldNames) {
    for (const auto& c : NAME_CASES) {
        std::string error;
        const auto pattern = NamePattern::from_text(c.pattern, &error);
        // Has to be the stopping kind of check: pattern is an optional, and using it empty on the
        // next line would be undefined behaviour.
        ASSERT_TRUE(pattern) << describe(c) << ": " << error;
        const TrackNames names = pattern->read(c.stem, c.folder);
        // The expected value is wrapped in parentheses because the preprocessor does not treat
        // braces as grouping: the commas between the fields would otherwise split it into extra
        // macro arguments.
        EXPECT_EQ(names,
                  (TrackNames{std::string(c.artist), std::string(c.title), std::string(c.disc)}))
            << describe(c);
    }
}

// Pins the wording of each refusal as well as the refusal itself. The second half then checks the
// accepted patterns, and that text() gives back what from_text was given.
TEST(TrackNames, CustomPatternsAreRefusedWithTheReason) {
    // Text without {title} is refused with the same reason whether it is empty, has other fields,
    // or is the "Custom…" choice itself, which is a plain string with no field in it.
    const struct {
        std::string_view text;
        std::string_view reason;
    } refusals[] = {
        {"{artist} - {disc}", NamePattern::NEEDS_TITLE},
        {"", NamePattern::NEEDS_TITLE},
        {"Custom\u2026", NamePattern::NEEDS_TITLE},
        {"{artist} - {song}",
         "The pattern has an unknown field {song}; use {artist}, {title}, "
         "{disc} and {any}."},
        {"{artist}{title}",
         "The pattern needs a separator between two fields, as in "
         "{artist} - {title}."},
        {"{title} - {title}", "The pattern has {title} twice."},
        {"{artist} - {title", "The pattern has a \"{\" with no \"}\" after it."},
    };
    for (const auto& refusal : refusals) {
        // A new string for each row, so that a message left by the row before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(NamePattern::from_text(refusal.text, &error)) << refusal.text;
        EXPECT_EQ(error, refusal.reason) << refusal.text;
    }
    // {any} may stand for several parts; every choice but "Custom…" is a pattern of its own.
    EXPECT_TRUE(NamePattern::from_text("{any} - {title} - {any}"));
    for (std::string_view choice : NamePattern::CHOICES) {
        const auto pattern = NamePattern::from_text(choice);
        // Ties the two facts together in one check: the result has a value for each choice except
        // CUSTOM, and an empty one there. The checks below need a value, hence the if.
        EXPECT_EQ(pattern.has_value(), choice != NamePattern::CUSTOM) << choice;
        if (pattern) {
            EXPECT_EQ(pattern->text(), choice);
            // Tells a caller whether tags matter to this pattern; it must hold for MEDIA_TAGS and
            // for no other choice in the list.
            EXPECT_EQ(pattern->reads_tags(), choice == NamePattern::MEDIA_TAGS);
        }
    }
    // A default-made NamePattern is ready to use and equals the Automatic choice; the media tags
    // test below relies on this when it calls read on one.
    EXPECT_EQ(NamePattern().text(), NamePattern::AUTOMATIC);
    EXPECT_EQ(NamePattern::from_text("{disc}_{title}_{artist}")->text(), "{disc}_{title}_{artist}");
}

// Follows the tags pattern through its three cases: a title in the tags, tags without a title, and
// no tags passed. An artist alone is not enough: with the untitled tags, Queen is dropped and the
// artist comes out empty, as the name has none.
TEST(TrackNames, MediaTagsPatternTakesTheTagsAndTheNamesDisc) {
    const auto pattern = NamePattern::from_text(NamePattern::MEDIA_TAGS);
    ASSERT_TRUE(pattern);
    const TrackNames tags{"Queen", "Bohemian Rhapsody", ""};
    const TrackNames untitled{"Queen", "", ""};
    // Chosen so that each source shows in the result. Its "Track 05" must lose to the tags' title,
    // while SC8125-05 must survive, since the tags here have no disc.
    const std::string_view stem = "SC8125-05 - Track 05";
    EXPECT_EQ(pattern->read(stem, TOP, &tags),
              (TrackNames{"Queen", "Bohemian Rhapsody", "SC8125-05"}));
    // No title in the tags (or none read): the name, as Automatic reads it.
    EXPECT_EQ(pattern->read(stem, TOP, &untitled), (TrackNames{"", "Track 05", "SC8125-05"}));
    EXPECT_EQ(pattern->read("Adele - Hello", TOP), (TrackNames{"Adele", "Hello", ""}));
    // Other patterns never look at the tags.
    EXPECT_EQ(NamePattern().read("Adele - Hello", TOP, &tags), (TrackNames{"Adele", "Hello", ""}));
}

namespace fs = std::filesystem;
using playback_fixtures::Member;
using playback_fixtures::read_file;
using playback_fixtures::write_file;
using playback_fixtures::write_zip;

/// MPEG-1 Layer III frames of silence, 128 kbit/s at 44.1 kHz (417 bytes each): enough of an
/// MP3 for TagLib to tag.
std::string mp3_frames() {
    // The length follows from the format: a Layer III frame takes 144 * 128000 / 44100 = 417.96
    // bytes, rounded down to 417 without padding. It must agree with the header below, as a parser
    // steps from one header to the next by this length.
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x64';
    std::string frames;
    // 20 frames make 8340 bytes, so a reader that looks for further headers after the first one
    // finds them.
    for (int i = 0; i < 20; ++i) frames += frame;
    return frames;
}

/// Writes the title and artist into a file's tags with TagLib, the tag its suffix makes.
void tag_file(const fs::path& path, std::string_view artist, std::string_view title) {
    // The false tells TagLib not to work out audio properties such as length and bit rate; only
    // the tags are needed here.
    TagLib::FileRef file(path.c_str(), false);
    // A failed ASSERT returns from this function alone, not from its caller. It also needs a
    // function returning void, which is why the tagging is kept apart from tagged(), which returns
    // a string.
    ASSERT_FALSE(file.isNull()) << path;
    // The encoding has to be named: TagLib takes a std::string as Latin-1 by default, which would
    // turn the two UTF-8 bytes of the é in "Beyoncé" into two characters.
    file.tag()->setArtist(TagLib::String(std::string(artist), TagLib::String::UTF8));
    file.tag()->setTitle(TagLib::String(std::string(title), TagLib::String::UTF8));
    // The setters change the tag in memory; the file gets it here.
    ASSERT_TRUE(file.save()) << path;
}

/// A tagged copy of a media fixture (or of the MP3 frames for ".mp3").
std::string tagged(const TempDir& dir, std::string_view suffix, std::string_view artist,
                   std::string_view title) {
    // The same path is used again for each call with the same suffix, so the result is handed back
    // as bytes and not as a path. The suffix includes its dot, as in ".ogg".
    const fs::path path = dir.path() / ("tagging" + std::string(suffix));
    if (suffix == ".mp3") {
        write_file(path, mp3_frames());
    } else {
        // Only the video has a fixture name of its own; the audio suffixes map to names such as
        // "tone.ogg" or "tone.flac".
        const std::string fixture = suffix == ".mp4" ? "pattern.mp4" : "tone" + std::string(suffix);
        // Tagging works on a copy so the shared fixture stays as it is. Without
        // overwrite_existing, a second call with the same suffix would throw.
        fs::copy_file(fs::path(MEDIA_FIXTURE_DIR) / fixture, path,
                      fs::copy_options::overwrite_existing);
    }
    tag_file(path, artist, title);
    // Reads the file after tag_file has returned, when the save is done and its FileRef has been
    // destroyed.
    return read_file(path);
}

// Covers the three places tags can come from: an audio file with the same stem beside the .cdg, an
// audio member inside a .zip, and a video itself. Each case has its own artist and title, so a
// mix-up between files would show.
TEST(TrackNames, MediaTagsAreReadFromTheTracksAudio) {
    TempDir dir;
    // A directory of its own keeps the "tagging" work files that tagged() leaves in the temporary
    // directory away from the tracks being read.
    const fs::path music = dir.path() / "music";
    // Filler that carries no names, so whatever is read for a pair must come from its audio.
    const std::string cdg(300, '\0');
    // A CD+G file's audio beside it.
    write_file(music / "Beside.cdg", cdg);
    write_file(music / "Beside.mp3", tagged(dir, ".mp3", "Beyoncé", "Halo"));
    write_file(music / "Vorbis.cdg", cdg);
    write_file(music / "Vorbis.ogg", tagged(dir, ".ogg", "Adele", "Hello"));
    // An archive's audio member, read from memory.
    write_zip(
        music / "Zipped.zip",
        {{"Zipped.cdg", cdg}, {"Zipped.mp3", tagged(dir, ".mp3", "Queen", " Bohemian Rhapsody ")}});
    write_zip(music / "Flac.zip",
              {{"Flac.cdg", cdg}, {"Flac.flac", tagged(dir, ".flac", "Björk", "Army of Me")}});
    write_zip(music / "Aac.zip",
              {{"Aac.cdg", cdg}, {"Aac.m4a", tagged(dir, ".m4a", "Sade", "Smooth Operator")}});
    // A video file's own tags.
    write_file(music / "Clip.mp4", tagged(dir, ".mp4", "Coldplay", "A Sky Full Of Stars"));
    // Discs are empty throughout, as neither the tags nor these file names supply one. The Zipped
    // row expects its title without the blanks it was tagged with, so tag text must come back
    // trimmed.
    const struct {
        std::string_view file;
        TrackNames names;
    } cases[] = {
        {"Beside.cdg", {"Beyoncé", "Halo", ""}},
        {"Vorbis.cdg", {"Adele", "Hello", ""}},
        {"Zipped.zip", {"Queen", "Bohemian Rhapsody", ""}},
        {"Flac.zip", {"Björk", "Army of Me", ""}},
        {"Aac.zip", {"Sade", "Smooth Operator", ""}},
        {"Clip.mp4", {"Coldplay", "A Sky Full Of Stars", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_media_tags((music / c.file).string()), c.names) << c.file;
    }
}

// Each file here fails in a different way, and all must end in an empty TrackNames, with no
// exception or crash. Callers can therefore treat a failed read like a file without tags.
TEST(TrackNames, MediaTagsOfUnreadableFilesAreEmpty) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    const std::string cdg(300, '\0');
    // Properly tagged bytes, used below both cut short and whole, so that an empty result there
    // comes from the damage and not from missing tags.
    const std::string mp3 = tagged(dir, ".mp3", "Queen", "Bohemian Rhapsody");
    write_file(music / "Untagged.cdg", cdg);
    // Sound MP3 frames that never went through tag_file: the audio can be opened but has no names
    // to give.
    write_file(music / "Untagged.mp3", mp3_frames());
    write_file(music / "Alone.cdg", cdg);
    // Starts with the signature of a zip entry, so a check of the first bytes alone would take it
    // for an archive.
    write_file(music / "Garbage.zip", "PK\x03\x04 not an archive");
    write_zip(music / "NoAudio.zip", {{"NoAudio.cdg", cdg}});
    write_zip(music / "Noise.zip", {{"Noise.cdg", cdg}, {"Noise.mp3", std::string(5000, '\x5A')}});
    // Wrong in two ways: 40 bytes are too few for a media file, and they are the start of an MP3
    // under an .m4a name.
    write_zip(music / "Cut.zip", {{"Cut.cdg", cdg}, {"Cut.m4a", mp3.substr(0, 40)}});
    write_file(music / "Noise.mp4", std::string(5000, '\x5A'));
    // A truncated archive: its member's data cut off after the tag's start.
    write_zip(music / "Whole.zip",
              {{"Whole.cdg", cdg, ZIP_CM_STORE}, {"Whole.mp3", mp3, ZIP_CM_STORE}});
    const std::string whole = read_file(music / "Whole.zip");
    // Stored uncompressed, the MP3 member has at least the 8340 bytes of its frames against 300 of
    // CD+G data, so half the archive's size falls inside it. The cut also drops the zip's central
    // directory, which stands at the end.
    write_file(music / "Truncated.zip", whole.substr(0, whole.size() / 2));
    // TagLib 1.13 reads no Matroska: WebM and MKV videos have no tags here.
    fs::copy_file(fs::path(MEDIA_FIXTURE_DIR) / "pattern.webm", music / "Clip.webm");
    // Missing.mp4, Missing.zip and Notes.txt are not created above, so these three check paths
    // where no file exists.
    for (std::string_view file :
         {"Untagged.cdg", "Alone.cdg", "Garbage.zip", "NoAudio.zip", "Noise.zip", "Cut.zip",
          "Noise.mp4", "Truncated.zip", "Clip.webm", "Missing.mp4", "Missing.zip", "Notes.txt"}) {
        EXPECT_EQ(read_media_tags((music / file).string()), TrackNames{}) << file;
    }
    // The whole archive is read (the check above is not blind).
    EXPECT_EQ(read_media_tags((music / "Whole.zip").string()),
              (TrackNames{"Queen", "Bohemian Rhapsody", ""}));
}

}  // namespace
