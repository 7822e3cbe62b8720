// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/track.h"

/// What a track's file name (or its tags) says of the song; each text empty when unknown.
struct TrackNames {
    std::string artist;
    std::string title;
    std::string disc;

    SongNames views() const { return {artist, title, disc}; }
    bool operator==(const TrackNames&) const = default;
};

/// How the file names of one music folder are read into artist, title and disc. The
/// operator chooses one per folder; a pattern is stored as its text (text()).
///
/// Automatic cuts a name into parts at dashes with a blank on at least one side (" - ",
/// " – ", "_-_", "Queen -Bohemian Rhapsody"; never "Jay-Z"), bracket groups kept whole. A
/// first or last part that looks like a disc code or a track number ("SC8125-05",
/// "0028.") is the disc. Of the parts left, the first is the artist and the rest the title;
/// a name of one part is the title, with the artist of a "(in the style of X)" group or of
/// a "[X]" group at its end. Bracket groups of the maker's and karaoke marks ("[SC
/// Karaoke]", "(With Vocals)") are left out. Underscores are spaces in a name without
/// spaces. Only ASCII bytes and the UTF-8 and Windows-1252 dashes are looked at: other
/// bytes, UTF-8 or not, are kept as they are.
///
/// The fixed choices cut names the same way and take the parts by place; "Artist - Title"
/// and "Title - Artist" take a disc first as Automatic does ("SC8125-05 - Title - Artist").
/// In a custom pattern the fields before {title} take the first separators and those after
/// it the last, so the title keeps any between. A name a pattern does not fit (too few
/// parts, separators missing) is read as Automatic reads it.
class NamePattern {
  public:
    static constexpr std::string_view AUTOMATIC = "Automatic";
    static constexpr std::string_view MEDIA_TAGS = "Media tags";
    static constexpr std::string_view FOLDER_IS_ARTIST = "Folder is the artist";
    /// The choice that stands for a pattern of the operator's own; never a pattern's text.
    static constexpr std::string_view CUSTOM = "Custom\u2026";
    /// The choices offered, in order.
    static constexpr std::array<std::string_view, 9> CHOICES = {AUTOMATIC,
                                                                "Artist - Title",
                                                                "Title - Artist",
                                                                "Disc - Artist - Title",
                                                                "Disc - Title - Artist",
                                                                "Artist - Title - Disc",
                                                                FOLDER_IS_ARTIST,
                                                                MEDIA_TAGS,
                                                                CUSTOM};
    /// Why a custom pattern is refused when it has no {title}.
    static constexpr std::string_view NEEDS_TITLE = "A pattern needs {title}.";

    /// Why a custom pattern is refused, for a window to word in its own language.
    struct Refusal {
        enum class Kind {
            unclosed_field,  ///< a "{" with no "}" after it
            unknown_field,   ///< `field` is none of artist, title, disc and any
            fields_touch,    ///< two fields with no separator between them
            field_twice,     ///< `field` comes twice
            needs_title,     ///< no {title}
        };
        Kind kind = Kind::needs_title;
        std::string field;  ///< the field's name, for unknown_field and field_twice
        /// The reason in English, as `from_text` gives it.
        std::string text() const;
    };

    /// Automatic.
    NamePattern();
    /// The pattern a text stands for: one of CHOICES but CUSTOM, or a custom pattern made of
    /// {artist}, {title}, {disc} and {any} between literal separators
    /// ("{disc}_{title}_{artist}"). None, with the reason in `error` and `refusal` when
    /// given (NEEDS_TITLE for a pattern without {title}), for a text that is neither.
    static std::optional<NamePattern> from_text(std::string_view text, std::string* error = nullptr,
                                                Refusal* refusal = nullptr);

    /// The text the pattern is stored as.
    const std::string& text() const { return text_; }
    /// Whether read() wants the file's tags (Media tags).
    bool reads_tags() const;

    /// The names of one track. `stem` is the file name without its track suffix (bytes as
    /// the file system gives them, UTF-8 or not); `folder` the record's path ("/." at the
    /// music folder's top, "/Queen/Greatest Hits" below it); `tags` what the file's tags
    /// say (read_media_tags), looked at only when reads_tags(). A name the pattern does not
    /// fit is read as Automatic reads it.
    TrackNames read(std::string_view stem, std::string_view folder,
                    const TrackNames* tags = nullptr) const;

  private:
    /// Which way names are read: one per fixed choice, and custom.
    enum class Kind : std::uint8_t {
        automatic,
        artist_title,
        title_artist,
        disc_artist_title,
        disc_title_artist,
        artist_title_disc,
        folder_is_artist,
        media_tags,
        custom,
    };
    /// What a step of a custom pattern reads: a field, or the literal text that separates
    /// fields (`literal`, bytes [offset, offset + size) of text_).
    enum class Field : std::uint8_t { literal, artist, title, disc, any };
    struct Step {
        Field field = Field::literal;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };

    TrackNames _read_custom(std::string_view stem) const;

    std::string text_;
    Kind kind_ = Kind::automatic;
    std::vector<Step> steps_;  ///< a custom pattern's steps, in order; empty for the others
};

/// Title and artist from a track's media tags (ID3, MP4, Vorbis comments) read with
/// TagLib: a video file's own, a CD+G file's audio beside it, an archive's audio member.
/// Empty texts when there are no tags or the file cannot be read.
TrackNames read_media_tags(const std::string& full_path);
