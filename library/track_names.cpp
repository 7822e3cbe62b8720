// SPDX-License-Identifier: GPL-3.0-or-later
// Artist, title and disc read from a track's file name. A scan reads every name it lists
// (some 100,000 per music folder), so the common path works on views of the name's bytes:
// no regular expressions, no Unicode library, no memory but the three texts it returns.
// Only ASCII bytes are looked at (and the UTF-8 and Windows-1252 dashes); every other
// byte, UTF-8 or not, is copied as it stands.
#include "library/track_names.h"

#include <algorithm>
#include <cstddef>

namespace {

using std::string_view;

/// A name holds at most this many parts between dashes; the last one keeps the rest.
constexpr std::size_t MAX_PARTS = 8;
/// A part leaves out at most this many bracket groups; further ones stay.
constexpr std::size_t MAX_DROPS = 4;

/// Words that mark a bracket group as the maker's or the karaoke form's, not the song's:
/// "(Karaoke Version)", "[With Vocals]", "[SBI Kar". Lower case, compared ignoring ASCII case.
/// "Instrumental", "Live", "Remix" and the like name a version of the song and stay.
constexpr std::array<string_view, 11> KARAOKE_WORDS = {
    "karaoke", "karaoké", "kar",  "vocal",  "vocals", "backing",
    "cdg",     "mp3",     "mp3g", "lyrics", "lyric",
};
/// Makers' marks: a bracket group of these words alone is dropped ("[SC]", "(SBI)").
constexpr std::array<string_view, 11> MAKER_MARKS = {"sc",  "sbi", "sf",  "cb", "dk",    "kv",
                                                     "mrh", "phm", "tht", "zm", "sunfly"};
/// Words in a bracket group that say whose song it is: "(In the Style of Queen)".
constexpr std::array<string_view, 5> STYLE_PHRASES = {"style of", "made famous by", "performed by",
                                                      "popularized by", "popularised by"};
/// The same at the start of a part of its own: "Bohemian Rhapsody - In the Style of Queen".
constexpr std::array<string_view, 6> STYLE_PART_PHRASES = {"in the style of ",   "style of ",
                                                           "as made famous by ", "made famous by ",
                                                           "as performed by ",   "performed by "};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool equals_ignoring_case(string_view a, string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}
bool starts_with_ignoring_case(string_view text, string_view prefix) {
    return text.size() >= prefix.size() &&
           equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}
/// Where `what` (lower case) first is in `text`, ignoring ASCII case.
std::size_t find_ignoring_case(string_view text, string_view what) {
    if (what.empty() || what.size() > text.size()) return string_view::npos;
    for (std::size_t at = 0; at + what.size() <= text.size(); ++at) {
        if (ascii_lower(text[at]) == what.front() &&
            equals_ignoring_case(text.substr(at, what.size()), what)) {
            return at;
        }
    }
    return string_view::npos;
}
bool is_opener(char c) {
    return c == '(' || c == '[' || c == '{';
}
bool is_closer(char c) {
    return c == ')' || c == ']' || c == '}';
}

/// What the readers look for in a byte, so that they pass over the rest quickly: the first
/// byte of a dash ("-", the UTF-8 en and em dashes' 0xE2, Windows-1252's 0x96 and 0x97), and
/// bracket openers, spaces and tabs.
enum ByteClass : std::uint8_t { DASH_START = 1, OPENER = 2, BLANK = 4 };
constexpr std::array<std::uint8_t, 256> BYTE_CLASSES = [] {
    std::array<std::uint8_t, 256> classes{};
    classes[' '] = classes['\t'] = BLANK;
    for (unsigned char c : {'-', '\xE2', '\x96', '\x97'}) classes[c] = DASH_START;
    for (unsigned char c : {'(', '[', '{'}) classes[c] = OPENER;
    return classes;
}();
std::uint8_t byte_class(char c) {
    return BYTE_CLASSES[static_cast<unsigned char>(c)];
}

/// Where the bracket group opened at text[at] ends (just past its closer, nested groups
/// inside), or npos when it is never closed.
std::size_t group_end(string_view text, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (is_opener(text[i])) {
            ++depth;
        } else if (is_closer(text[i]) && --depth == 0) {
            return i + 1;
        }
    }
    return string_view::npos;
}

/// How the bytes of one name are read: whether '_' stands for a space, and whether its
/// blanks are single spaces already (so its parts are copied as they stand).
struct Blanks {
    bool underscores = false;
    bool tidy = true;
    bool operator()(char c) const { return c == ' ' || c == '\t' || (underscores && c == '_'); }
};

/// A name uses underscores as spaces when it has underscores and no spaces at all.
Blanks blanks_of(string_view stem) {
    bool spaces = false;
    bool underscores = false;
    bool tidy = true;
    char previous = 0;
    for (char c : stem) {
        spaces = spaces || c == ' ';
        underscores = underscores || c == '_';
        tidy = tidy && c != '\t' && !(c == ' ' && previous == ' ');
        previous = c;
    }
    const bool underscores_are_spaces = underscores && !spaces;
    return {underscores_are_spaces, tidy && !underscores_are_spaces};
}

/// A disc is a code, not words: it keeps its underscores ("SC8125_05").
constexpr Blanks DISC_BLANKS{false, false};

string_view trim(string_view text, Blanks blank) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

/// What a text that looks like a disc or track number is.
enum class DiscLook {
    none,
    number,  ///< digits, maybe with dashes: "01", "0028", "8125-05"
    code,    ///< a maker's code, letters and more digits than letters: "SC8125-05", "AX-28794"
};

DiscLook disc_look(string_view text) {
    if (text.empty() || text.size() > 24) return DiscLook::none;
    if (!is_digit(text.front()) && !is_letter(text.front())) return DiscLook::none;
    if (!is_digit(text.back()) && !is_letter(text.back())) return DiscLook::none;
    std::size_t letters = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (is_digit(c)) {
            ++digits;
        } else if (is_letter(c)) {
            ++letters;
        } else if (c != '-' && c != '_' && c != '.') {
            return DiscLook::none;
        }
    }
    if (letters == 0) return DiscLook::number;
    // "UB40", "Blink-182", "B-52" and "M83" are bands: a code has 3 digits or more, and more
    // digits than letters.
    return digits >= 3 && digits > letters ? DiscLook::code : DiscLook::none;
}

/// Whether a bracket group's words are the maker's or the karaoke form's.
bool is_karaoke_group(string_view content) {
    bool all_marks = true;
    bool any_word = false;
    std::size_t at = 0;
    while (at < content.size()) {
        // Words: ASCII letters and digits, any byte above ASCII (accents, UTF-8 or not), and
        // the '+' inside "MP3+G".
        auto is_word_byte = [](char c) {
            return is_letter(c) || is_digit(c) || static_cast<unsigned char>(c) >= 0x80 || c == '+';
        };
        while (at < content.size() && !is_word_byte(content[at])) ++at;
        std::size_t end = at;
        while (end < content.size() && is_word_byte(content[end])) ++end;
        if (end == at) break;
        string_view word = content.substr(at, end - at);
        while (!word.empty() && word.back() == '+') word.remove_suffix(1);
        at = end;
        if (word.empty()) continue;
        any_word = true;
        if (equals_ignoring_case(word, "mp3+g")) return true;
        for (string_view karaoke : KARAOKE_WORDS) {
            if (equals_ignoring_case(word, karaoke)) return true;
        }
        bool mark = false;
        for (string_view maker : MAKER_MARKS) mark = mark || equals_ignoring_case(word, maker);
        all_marks = all_marks && mark;
    }
    return any_word && all_marks;
}

/// The artist a bracket group names after "in the style of" and the like; empty when none.
string_view style_artist_in(string_view content, Blanks blank) {
    for (string_view phrase : STYLE_PHRASES) {
        const std::size_t at = find_ignoring_case(content, phrase);
        if (at != string_view::npos) return trim(content.substr(at + phrase.size()), blank);
    }
    return {};
}

/// A range of bytes of a part that the names leave out.
struct Span {
    std::uint32_t begin;
    std::uint32_t end;
};

/// One part of a name between separators, and what its bracket groups say. No member
/// initializers: a name's parts are made only as it has them; make one with `Part{}`.
struct Part {
    string_view text;  ///< trimmed
    std::array<Span, MAX_DROPS> drops;
    std::uint8_t drop_count;
    bool has_text;             ///< anything but dropped groups and blanks
    bool numbered;             ///< the "0028." that opened the name
    bool style;                ///< the whole part is "In the Style of Artist": style_artist
    bool plain;                ///< no bracket groups: copied as it stands when blanks are tidy
    std::optional<Span> tail;  ///< a kept "[...]" group that ends the part, text before it
    string_view style_artist;  ///< "(in the style of X)": X
    string_view group_disc;    ///< "[SC8125-05]": SC8125-05

    void drop(std::size_t begin, std::size_t end) {
        if (drop_count < MAX_DROPS) {
            drops[drop_count++] = {static_cast<std::uint32_t>(begin),
                                   static_cast<std::uint32_t>(end)};
        }
    }
};

/// Reads the bracket groups of a part: drops the maker's and karaoke marks, takes the disc
/// code and the "in the style of" artist out of theirs, and finds a "[Artist]" at its end.
void read_groups(Part& part, Blanks blank, bool groups = true) {
    const string_view text = part.text;
    if (!text.empty() &&
        string_view("isamp").find(ascii_lower(text.front())) != string_view::npos) {
        for (string_view phrase : STYLE_PART_PHRASES) {
            if (starts_with_ignoring_case(text, phrase)) {
                part.style = true;
                part.style_artist = trim(text.substr(phrase.size()), blank);
                return;
            }
        }
    }
    if (!groups) {
        part.has_text = !text.empty();
        return;
    }
    std::size_t last_text_end = 0;  // just past the last byte of text outside groups
    bool text_before = false;
    std::optional<Span> kept_square;
    std::size_t at = 0;
    while (true) {
        // The text up to the next group.
        std::size_t open = at;
        while (open < text.size() && !(byte_class(text[open]) & OPENER)) ++open;
        std::size_t text_end = open;
        while (text_end > at && blank(text[text_end - 1])) --text_end;
        if (text_end > at) {
            part.has_text = true;
            text_before = true;
            last_text_end = text_end;
        }
        if (open == text.size()) break;
        at = open;
        const char c = text[at];
        const std::size_t end_or_npos = group_end(text, at);
        const bool closed = end_or_npos != string_view::npos;
        const std::size_t end = closed ? end_or_npos : text.size();
        const string_view content =
            trim(text.substr(at + 1, (closed ? end - 1 : end) - (at + 1)), blank);
        const string_view style = style_artist_in(content, blank);
        bool dropped = true;
        if (!style.empty()) {
            if (part.style_artist.empty()) part.style_artist = style;
        } else if (is_karaoke_group(content)) {
        } else if (closed && disc_look(content) == DiscLook::code) {
            if (part.group_disc.empty()) part.group_disc = content;
        } else {
            dropped = false;
        }
        if (dropped && part.drop_count < MAX_DROPS) {
            part.drop(at, end);
        } else {
            part.has_text = true;
            kept_square.reset();
            if (c == '[' && closed && text_before) {
                kept_square = Span{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end)};
            }
            last_text_end = end;
        }
        at = end;
        if (at == text.size()) break;
    }
    if (kept_square && kept_square->end == last_text_end) part.tail = kept_square;
}

/// Appends a part's text without its dropped groups (and `extra`), blanks made single
/// spaces, trimmed.
void append_part(std::string& out, const Part& part, Blanks blank,
                 std::optional<Span> extra = std::nullopt) {
    const string_view text = part.text;
    if (part.plain && blank.tidy) {
        out += text;  // trimmed, single spaces already
        return;
    }
    const std::size_t start = out.size();
    bool space = false;
    for (std::size_t at = 0; at < text.size();) {
        bool skipped = false;
        for (std::size_t d = 0; d < part.drop_count; ++d) {
            if (at == part.drops[d].begin) {
                at = part.drops[d].end;
                skipped = true;
                space = true;
            }
        }
        if (extra && at == extra->begin) {
            at = extra->end;
            skipped = true;
            space = true;
        }
        if (skipped) continue;
        const char c = text[at++];
        if (blank(c)) {
            space = true;
            continue;
        }
        if (space && out.size() > start) out.push_back(' ');
        space = false;
        out.push_back(c);
    }
}

/// Appends a text with blanks made single spaces, trimmed.
void append_text(std::string& out, string_view text, Blanks blank) {
    Part part{};
    part.text = trim(text, blank);
    append_part(out, part, blank);
}

/// A name cut into parts at its separators, each part's groups read.
struct Parts {
    Blanks blank;
    std::array<Part, MAX_PARTS> parts;  ///< [0, count) set by add_part
    std::size_t count = 0;
    std::size_t first = 0;  ///< the parts left once the disc is taken: [first, last)
    std::size_t last = 0;
    string_view disc;                      ///< the disc part's text or a group's code
    std::optional<std::size_t> disc_part;  ///< which part was the disc
    string_view style_artist;              ///< from a style part
    string_view group_disc;                ///< the first disc code in a bracket group

    std::size_t left() const { return last - first; }
};

/// The length of the dash at text[at] ("-", the UTF-8 en and em dashes, or Windows-1252's
/// 0x96 and 0x97 when `cp1252`), 0 when there is none.
std::size_t dash_at(string_view text, std::size_t at, bool cp1252) {
    const char c = text[at];
    if (c == '-') return 1;
    if (c == '\xE2' && at + 2 < text.size() && text[at + 1] == '\x80' &&
        (text[at + 2] == '\x93' || text[at + 2] == '\x94')) {
        return 3;
    }
    if (cp1252 && (c == '\x96' || c == '\x97')) return 1;
    return 0;
}

/// Whether a separator starts at text[at]: a run of dashes with a blank on at least one
/// side ("Queen -Bohemian Rhapsody"; the name's end counts as a blank), or "_-_". "Jay-Z",
/// "AC-DC" and "1990–1995" stay whole. Windows-1252 dashes need blanks on both sides (after
/// a letter, a byte 0x96 may be part of a UTF-8 "Ö"). `end` is where the separator and the
/// blanks after it end.
bool separator_at(string_view text, std::size_t at, Blanks blank, std::size_t& end) {
    const bool blank_before = at > 0 && blank(text[at - 1]);
    const std::size_t first = dash_at(text, at, blank_before);
    if (first == 0) return false;
    const bool windows = first == 1 && text[at] != '-';
    std::size_t stop = at + first;
    while (stop < text.size()) {
        const std::size_t size = dash_at(text, stop, blank_before);
        if (size == 0) break;
        stop += size;
    }
    const bool blank_after = stop == text.size() || blank(text[stop]);
    const bool underscores =
        at > 0 && text[at - 1] == '_' && stop < text.size() && text[stop] == '_';
    const bool cuts =
        underscores || (windows ? blank_before && blank_after : blank_before || blank_after);
    if (!cuts) return false;
    while (stop < text.size() && (blank(text[stop]) || (underscores && text[stop] == '_'))) ++stop;
    end = stop;
    return true;
}

/// The "0028. " or "01 " that opens a name, as the length of the number, 0 when none. A
/// number and a blank count only with a leading zero: "50 Cent - In Da Club" is an artist.
std::size_t leading_number(string_view text, Blanks blank, std::size_t& rest) {
    std::size_t digits = 0;
    while (digits < text.size() && is_digit(text[digits])) ++digits;
    if (digits == 0 || digits > 6 || digits + 1 >= text.size()) return 0;
    std::size_t at = digits;
    if (text[at] == '.') {
        ++at;
        if (!blank(text[at])) return 0;
    } else if (!(blank(text[at]) && text[0] == '0' && digits >= 2)) {
        return 0;
    }
    while (at < text.size() && blank(text[at])) ++at;
    if (at >= text.size() || dash_at(text, at, true) > 0) {
        return 0;  // "01 - Title": the separator makes the part
    }
    rest = at;
    return digits;
}

/// Adds a part; `groups` when it may hold bracket groups.
void add_part(Parts& parts, string_view text, bool groups, bool numbered = false) {
    text = trim(text, parts.blank);
    if (text.empty()) return;
    if (parts.count == MAX_PARTS) {
        // The last part keeps the rest of the name, separators and all.
        Part& last = parts.parts[MAX_PARTS - 1];
        last.plain = false;
        last.text =
            string_view(last.text.data(),
                        static_cast<std::size_t>(text.data() + text.size() - last.text.data()));
        return;
    }
    Part& part = parts.parts[parts.count];
    part = Part{};
    part.text = text;
    part.numbered = numbered;
    part.plain = !groups;
    read_groups(part, parts.blank, groups);
    if (parts.group_disc.empty()) parts.group_disc = part.group_disc;
    if (part.style) {
        if (parts.style_artist.empty()) parts.style_artist = part.style_artist;
        return;
    }
    if (!part.has_text) return;  // nothing but marks: "Title - [SC Karaoke]"
    ++parts.count;
}

/// Cuts a name into parts; separators inside closed bracket groups do not cut.
Parts split(string_view stem) {
    Parts parts;
    // Underscores are rare: look for one, then for a space (blanks_of in one pass costs
    // more than the rest of the reading); whether the blanks are tidy, the loop below sees.
    parts.blank.underscores =
        stem.find('_') != string_view::npos && stem.find(' ') == string_view::npos;
    parts.blank.tidy = !parts.blank.underscores;
    stem = trim(stem, parts.blank);
    std::size_t rest = 0;
    if (const std::size_t digits = leading_number(stem, parts.blank, rest)) {
        add_part(parts, stem.substr(0, digits), false, true);
        stem.remove_prefix(rest);
    }
    std::size_t begin = 0;
    std::size_t at = 0;
    bool groups = false;  // whether the part being read has a bracket opener
    while (at < stem.size()) {
        const std::uint8_t kind = byte_class(stem[at]);
        if (kind == 0) {
            ++at;
            continue;
        }
        if (kind & BLANK) {
            if (stem[at] == '\t' || (at + 1 < stem.size() && stem[at + 1] == ' ')) {
                parts.blank.tidy = false;
            }
            ++at;
            continue;
        }
        if (kind & OPENER) {
            groups = true;
            const std::size_t end = group_end(stem, at);
            at = end == string_view::npos ? at + 1 : end;
            continue;
        }
        std::size_t end = 0;
        if (separator_at(stem, at, parts.blank, end)) {
            // The blanks before the dash belong to the separator too ("_-_" its underscore).
            std::size_t cut = at;
            if (cut > begin && stem[cut - 1] == '_' && end > at && stem[end - 1] == '_') --cut;
            add_part(parts, stem.substr(begin, cut - begin), groups);
            begin = at = end;
            groups = false;
            continue;
        }
        ++at;
    }
    add_part(parts, stem.substr(begin), groups);
    parts.first = 0;
    parts.last = parts.count;
    return parts;
}

/// Whether a part is a disc at the front or at the back of `count` parts.
bool is_disc_part(const Part& part, std::size_t count, bool front) {
    if (part.drop_count > 0 || part.tail) return false;
    if (front && part.numbered) return true;
    switch (disc_look(part.text)) {
        case DiscLook::code:
            return true;
        case DiscLook::number:
            // "Prince - 1999" and "311 - Amber" are songs and bands; "01 - Title" is a track.
            return count >= 3 || (front && part.text.front() == '0');
        case DiscLook::none:
            break;
    }
    return false;
}

/// Takes the disc from the first or the last part as Automatic finds it, else from a
/// bracket group ("[SC8125-05]").
void take_disc(Parts& parts) {
    if (parts.count >= 2 && is_disc_part(parts.parts[0], parts.count, true)) {
        parts.disc_part = 0;
        parts.first = 1;
    } else if (parts.count >= 2 && is_disc_part(parts.parts[parts.count - 1], parts.count, false)) {
        parts.disc_part = parts.count - 1;
        parts.last = parts.count - 1;
    }
    if (parts.disc_part) {
        parts.disc = parts.parts[*parts.disc_part].text;
        return;
    }
    parts.disc = parts.group_disc;
}

/// Appends parts [from, to) joined with " - ".
void append_parts(std::string& out, const Parts& parts, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) out += " - ";
        append_part(out, parts.parts[i], parts.blank);
    }
}

/// The style artist of parts [from, to), or of the name.
string_view style_artist(const Parts& parts, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (!parts.parts[i].style_artist.empty()) return parts.parts[i].style_artist;
    }
    return parts.style_artist;
}

TrackNames read_automatic(Parts& parts, string_view stem) {
    take_disc(parts);
    TrackNames names;
    append_text(names.disc, parts.disc, DISC_BLANKS);
    const std::size_t left = parts.left();
    if (left >= 2) {
        append_part(names.artist, parts.parts[parts.first], parts.blank);
        append_parts(names.title, parts, parts.first + 1, parts.last);
    } else if (left == 1) {
        const Part& part = parts.parts[parts.first];
        const string_view style = style_artist(parts, parts.first, parts.last);
        if (!style.empty()) {
            append_text(names.artist, style, parts.blank);
            append_part(names.title, part, parts.blank);
        } else if (part.tail) {
            // "A Sky Full Of Stars [Coldplay]"
            const string_view artist =
                part.text.substr(part.tail->begin + 1, part.tail->end - part.tail->begin - 2);
            append_text(names.artist, artist, parts.blank);
            append_part(names.title, part, parts.blank, part.tail);
        } else {
            append_part(names.title, part, parts.blank);
        }
    }
    if (names.artist.empty()) {
        append_text(names.artist, style_artist(parts, 0, parts.count), parts.blank);
    }
    if (names.title.empty()) {
        // Nothing to read: the whole name is the title.
        names.title.clear();
        append_text(names.title, stem, parts.blank);
    }
    return names;
}

/// The names under a fixed choice; none when the name has too few parts for it.
std::optional<TrackNames> read_fixed(Parts& parts, bool disc_first, bool disc_last,
                                     bool artist_last) {
    TrackNames names;
    if (disc_first || disc_last) {
        if (parts.count < 3) return std::nullopt;
        const std::size_t disc = disc_first ? 0 : parts.count - 1;
        parts.first = disc_first ? 1 : 0;
        parts.last = disc_last ? parts.count - 1 : parts.count;
        append_part(names.disc, parts.parts[disc], DISC_BLANKS);
    } else {
        take_disc(parts);
        if (parts.left() < 2) return std::nullopt;
        append_text(names.disc, parts.disc, DISC_BLANKS);
    }
    const std::size_t artist = artist_last ? parts.last - 1 : parts.first;
    append_part(names.artist, parts.parts[artist], parts.blank);
    if (artist_last) {
        append_parts(names.title, parts, parts.first, parts.last - 1);
    } else {
        append_parts(names.title, parts, parts.first + 1, parts.last);
    }
    return names;
}

/// The folder's own name: the last component of a record's path; empty at the top ("/.").
string_view folder_name(string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const std::size_t slash = folder.rfind('/');
    if (slash != string_view::npos) folder.remove_prefix(slash + 1);
    if (folder == "." || folder == "..") return {};
    return folder;
}

/// Whether a part says the same as a text, ignoring ASCII case and blanks.
bool part_is(const Part& part, Blanks blank, string_view text) {
    std::string cleaned;
    append_part(cleaned, part, blank);
    std::string other;
    append_text(other, text, blanks_of(text));
    return equals_ignoring_case(cleaned, other);
}

TrackNames read_folder_is_artist(Parts& parts, string_view stem, string_view artist) {
    TrackNames names = read_automatic(parts, stem);
    names.artist.clear();
    append_text(names.artist, artist, blanks_of(artist));
    if (parts.left() < 2) return names;
    // "Queen - Bohemian Rhapsody" and "Bohemian Rhapsody - Queen" in the folder "Queen":
    // the part naming the folder's artist goes; otherwise the whole name is the title.
    std::size_t from = parts.first;
    std::size_t to = parts.last;
    if (part_is(parts.parts[from], parts.blank, artist)) {
        ++from;
    } else if (part_is(parts.parts[to - 1], parts.blank, artist)) {
        --to;
    }
    names.title.clear();
    append_parts(names.title, parts, from, to);
    return names;
}

}  // namespace

NamePattern::NamePattern() : text_(AUTOMATIC) {}

std::string NamePattern::Refusal::text() const {
    switch (kind) {
        case Kind::unclosed_field:
            return "The pattern has a \"{\" with no \"}\" after it.";
        case Kind::unknown_field:
            return "The pattern has an unknown field {" + field +
                   "}; use {artist}, {title}, {disc} and {any}.";
        case Kind::fields_touch:
            return "The pattern needs a separator between two fields, as in {artist} - {title}.";
        case Kind::field_twice:
            return "The pattern has {" + field + "} twice.";
        case Kind::needs_title:
            break;
    }
    return std::string(NEEDS_TITLE);
}

std::optional<NamePattern> NamePattern::from_text(std::string_view text, std::string* error,
                                                  Refusal* refusal) {
    constexpr std::array<Kind, 8> KINDS = {Kind::automatic,         Kind::artist_title,
                                           Kind::title_artist,      Kind::disc_artist_title,
                                           Kind::disc_title_artist, Kind::artist_title_disc,
                                           Kind::folder_is_artist,  Kind::media_tags};
    NamePattern pattern;
    for (std::size_t i = 0; i < KINDS.size(); ++i) {
        if (text == CHOICES[i]) {
            pattern.text_ = std::string(text);
            pattern.kind_ = KINDS[i];
            return pattern;
        }
    }
    auto refuse = [error, refusal](Refusal::Kind kind,
                                   std::string_view field = {}) -> std::optional<NamePattern> {
        const Refusal reason{kind, std::string(field)};
        if (error) *error = reason.text();
        if (refusal) *refusal = reason;
        return std::nullopt;
    };
    // A custom pattern: literal separators and {fields}.
    pattern.kind_ = Kind::custom;
    pattern.text_ = std::string(text);
    bool seen[5] = {};
    std::size_t at = 0;
    std::size_t literal = 0;  // where the literal being read began
    auto end_literal = [&](std::size_t end) {
        if (end > literal) {
            pattern.steps_.push_back({Field::literal, static_cast<std::uint32_t>(literal),
                                      static_cast<std::uint32_t>(end - literal)});
        }
    };
    while (at < text.size()) {
        if (text[at] != '{') {
            ++at;
            continue;
        }
        const std::size_t close = text.find('}', at);
        if (close == std::string_view::npos) {
            return refuse(Refusal::Kind::unclosed_field);
        }
        const std::string_view name = text.substr(at + 1, close - at - 1);
        Field field = Field::literal;
        if (name == "artist") {
            field = Field::artist;
        } else if (name == "title") {
            field = Field::title;
        } else if (name == "disc") {
            field = Field::disc;
        } else if (name == "any") {
            field = Field::any;
        } else {
            return refuse(Refusal::Kind::unknown_field, name);
        }
        end_literal(at);
        if (!pattern.steps_.empty() && pattern.steps_.back().field != Field::literal) {
            return refuse(Refusal::Kind::fields_touch);
        }
        const auto index = static_cast<std::size_t>(field);
        if (field != Field::any && seen[index]) {
            return refuse(Refusal::Kind::field_twice, name);
        }
        seen[index] = true;
        pattern.steps_.push_back({field, 0, 0});
        at = literal = close + 1;
    }
    end_literal(text.size());
    if (!seen[static_cast<std::size_t>(Field::title)]) return refuse(Refusal::Kind::needs_title);
    return pattern;
}

bool NamePattern::reads_tags() const {
    return kind_ == Kind::media_tags;
}

TrackNames NamePattern::read(std::string_view stem, std::string_view folder,
                             const TrackNames* tags) const {
    switch (kind_) {
        case Kind::automatic:
            break;
        case Kind::artist_title:
        case Kind::title_artist:
        case Kind::disc_artist_title:
        case Kind::disc_title_artist:
        case Kind::artist_title_disc: {
            Parts parts = split(stem);
            const bool disc_first =
                kind_ == Kind::disc_artist_title || kind_ == Kind::disc_title_artist;
            const bool disc_last = kind_ == Kind::artist_title_disc;
            const bool artist_last =
                kind_ == Kind::title_artist || kind_ == Kind::disc_title_artist;
            if (auto names = read_fixed(parts, disc_first, disc_last, artist_last)) return *names;
            break;
        }
        case Kind::folder_is_artist: {
            const std::string_view artist = folder_name(folder);
            if (artist.empty()) break;
            Parts parts = split(stem);
            return read_folder_is_artist(parts, stem, artist);
        }
        case Kind::media_tags:
            if (tags && !tags->title.empty()) {
                Parts parts = split(stem);
                take_disc(parts);
                TrackNames names{tags->artist, tags->title, {}};
                append_text(names.disc, parts.disc, DISC_BLANKS);
                return names;
            }
            break;
        case Kind::custom:
            return _read_custom(stem);
    }
    Parts parts = split(stem);
    return read_automatic(parts, stem);
}

TrackNames NamePattern::_read_custom(std::string_view stem) const {
    // The fields before {title} take the first separators, those after it the last: the
    // title keeps whatever separators lie between ("{title} - {artist}" reads "Title -
    // Live - Queen" as "Title - Live" by Queen).
    const std::string_view text = text_;
    auto literal = [&](const Step& step) { return text.substr(step.offset, step.size); };
    const auto title_at = static_cast<std::size_t>(
        std::find_if(steps_.begin(), steps_.end(),
                     [](const Step& step) { return step.field == Field::title; }) -
        steps_.begin());
    std::array<std::string_view, 5> values{};
    std::size_t begin = 0;
    std::size_t end = stem.size();
    bool fits = true;
    for (std::size_t i = 0; fits && i < title_at;) {
        const Step& step = steps_[i];
        if (step.field == Field::literal) {
            fits = stem.substr(begin).starts_with(literal(step));
            begin += step.size;
            ++i;
            continue;
        }
        const std::string_view separator = literal(steps_[i + 1]);
        const std::size_t found = stem.find(separator, begin + 1);
        fits = found != std::string_view::npos && found + separator.size() <= end;
        if (!fits) break;
        values[static_cast<std::size_t>(step.field)] = stem.substr(begin, found - begin);
        begin = found + separator.size();
        i += 2;
    }
    for (std::size_t j = steps_.size(); fits && j > title_at + 1;) {
        const Step& step = steps_[j - 1];
        if (step.field == Field::literal) {
            fits = end >= begin + step.size &&
                   stem.substr(end - step.size, step.size) == literal(step);
            end -= step.size;
            --j;
            continue;
        }
        const std::string_view separator = literal(steps_[j - 2]);
        // The separator lies after the title's first byte and before this field's last.
        fits = end >= begin + separator.size() + 2;
        if (!fits) break;
        const std::size_t found = stem.rfind(separator, end - separator.size() - 1);
        fits = found != std::string_view::npos && found > begin;
        if (!fits) break;
        values[static_cast<std::size_t>(step.field)] =
            stem.substr(found + separator.size(), end - found - separator.size());
        end = found;
        j -= 2;
    }
    const Blanks blank = blanks_of(stem);
    if (fits && end > begin) {
        values[static_cast<std::size_t>(Field::title)] = stem.substr(begin, end - begin);
        TrackNames names;
        auto field_text = [&](std::string& out, Field field) {
            Part part{};
            part.text = trim(values[static_cast<std::size_t>(field)], blank);
            read_groups(part, blank);
            append_part(out, part, blank);
        };
        field_text(names.artist, Field::artist);
        field_text(names.title, Field::title);
        append_text(names.disc, values[static_cast<std::size_t>(Field::disc)], DISC_BLANKS);
        if (!names.title.empty()) return names;
    }
    Parts parts = split(stem);
    return read_automatic(parts, stem);
}
