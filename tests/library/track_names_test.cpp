// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "library/track_names.h"

void PrintTo(const TrackNames& names, std::ostream* out) {
    *out << names.artist << " | " << names.title << " | " << names.disc;
}

namespace {

struct NameCase {
    std::string_view stem;
    std::string_view folder;
    std::string_view pattern;
    std::string_view artist;
    std::string_view title;
    std::string_view disc;
};

constexpr std::string_view TOP = "/.";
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
    {"SC8125_05_-_Queen_-_Bohemian_Rhapsody", TOP, AUTO, "Queen", "Bohemian Rhapsody", "SC8125 05"},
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
    {"Queen - Bohemian Rhapsody", TOP, "{disc}_{title}_{artist}", "Queen", "Bohemian Rhapsody", ""},
};

std::string describe(const NameCase& c) {
    return "\"" + std::string(c.stem) + "\" in " + std::string(c.folder) + " as " +
           std::string(c.pattern);
}

TEST(TrackNames, EachPatternReadsRealWorldNames) {
    for (const auto& c : NAME_CASES) {
        std::string error;
        const auto pattern = NamePattern::from_text(c.pattern, &error);
        ASSERT_TRUE(pattern) << describe(c) << ": " << error;
        const TrackNames names = pattern->read(c.stem, c.folder);
        EXPECT_EQ(names,
                  (TrackNames{std::string(c.artist), std::string(c.title), std::string(c.disc)}))
            << describe(c);
    }
}

TEST(TrackNames, CustomPatternsAreRefusedWithTheReason) {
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
        std::string error;
        EXPECT_FALSE(NamePattern::from_text(refusal.text, &error)) << refusal.text;
        EXPECT_EQ(error, refusal.reason) << refusal.text;
    }
    // {any} may stand for several parts; every choice but "Custom…" is a pattern of its own.
    EXPECT_TRUE(NamePattern::from_text("{any} - {title} - {any}"));
    for (std::string_view choice : NamePattern::CHOICES) {
        const auto pattern = NamePattern::from_text(choice);
        EXPECT_EQ(pattern.has_value(), choice != NamePattern::CUSTOM) << choice;
        if (pattern) {
            EXPECT_EQ(pattern->text(), choice);
            EXPECT_EQ(pattern->reads_tags(), choice == NamePattern::MEDIA_TAGS);
        }
    }
    EXPECT_EQ(NamePattern().text(), NamePattern::AUTOMATIC);
    EXPECT_EQ(NamePattern::from_text("{disc}_{title}_{artist}")->text(), "{disc}_{title}_{artist}");
}

}  // namespace
