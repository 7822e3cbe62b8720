// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QtGlobal>

#include "cdg/display_clock.h"
#include "library/track_names.h"
#include "night/karaoke_queue.h"

/// The name pattern of each music folder by the folder's text, as KaraokeLibrary's scan
/// takes them (KaraokeLibrary::NamePatterns); a folder not in it is read as Automatic.
using FolderNamePatterns = std::map<std::string, NamePattern, std::less<>>;

/// The folder list that a settings file's text holds: the texts of its "folders" list, or
/// none when it has no such key. Throws (nlohmann's errors or std::runtime_error) when the
/// text is not JSON holding an object, or "folders" is not a list of texts.
std::vector<std::string> folders_from_settings_text(const std::string& text);
/// The settings file's text for a folder list alone: {"folders": [...]} indented by two
/// spaces, every non-ASCII character escaped as \uXXXX. Throws when a folder is not UTF-8.
std::string settings_text(const std::vector<std::string>& folders);

/// What lies behind a CD+G song's lyrics ("Behind the lyrics"): the disc's own picture, or
/// pictures or a video from a folder seen through the colour the disc clears its screen to.
struct BehindLyrics {
    enum class Kind { disc, pictures, video };
    Kind kind = Kind::disc;
    std::string folder;  ///< the pictures' or the video's folder; empty: none
    bool operator==(const BehindLyrics&) const = default;
};

/// How the Settings dialog shows a number setting: one row, "text [N] unit". A setting
/// without a text is shown elsewhere (or not at all).
struct SettingRow {
    const char* heading = nullptr;  ///< a bold heading above the row, if any
    /// Before the number; for a setting that can be off, the check box's text.
    const char* text = nullptr;
    const char* unit = nullptr;             ///< after the number
    const char* accessible_name = nullptr;  ///< the number box's name for screen readers
    int step = 1;                           ///< one click of the number box's arrows
};

/// One setting of the settings file, described once: its key, its value when the file has
/// none, its range and how the file writes it; the model, the playback session and the
/// Settings dialog all take the range from here.
struct SettingSpec {
    const char* key;  ///< the key in the file's object
    int absent;       ///< the value when the file has no such key
    int min;
    int max;
    /// 0 stands for "off", below `min`: any number up to 0 reads as 0 (else it is clamped).
    bool can_be_off = false;
    /// What the dialog's number box shows while the setting is off.
    int shown_when_off = 0;
    /// A choice is written as names[value] and read back only from one of them (a name
    /// this version does not know leaves the setting unread and the file's value in
    /// place); empty for a number, which is written as one.
    std::span<const char* const> names = {};
    /// A switch (0 off, 1 on), written as false or true; the dialog shows a check box alone.
    bool is_switch = false;
    /// For a text setting, the text when the file has none; null for a number or a choice.
    /// A text is written and read as it is (any JSON string), and `absent`..`max` go unused.
    const char* absent_text = nullptr;
    SettingRow row = {};

    bool is_text() const { return absent_text != nullptr; }

    /// `value` brought into the setting's range (0 stays 0 when it can be off).
    int clamp(long long value) const;
    /// The value a file's JSON value stands for; none when it stands for none (not a
    /// number, or a name this version does not know).
    std::optional<int> read(const nlohmann::ordered_json& value) const;
    nlohmann::ordered_json write(int value) const;
};

/// The settings file: one JSON object. "folders" lists the music folders;
/// "autoAdvanceSeconds" is N of "Start the next song by itself after N seconds" (0 or
/// absent: off); "queueOrder" is "fifo" or "rotation" (absent: fifo); "lyricsDelayMs" the
/// "Lyrics delay" in milliseconds (absent: 0); "operatorPin" the operator PIN's salted hash
/// (absent or empty: no PIN); "lyricsScreen" the "Lyrics screen" (absent: "auto");
/// "showJoinCode" true or false (absent: true);
/// "maxSongsPerSinger" the fair limit's N (0 or absent: no limit); "refuseDuplicates" true or
/// false (absent: false); "rememberSingerKey" true or false (absent: true); "evenLoudness"
/// true or false (absent: true); "breakMusicFolder" a path (absent or empty: none);
/// "breakMusicVolume" 0 to 100 (absent: 40); "maxAddsPerMinute" the songs one phone may add a
/// minute (0: no limit; absent: 10); "behindLyrics" "disc", "pictures" or "video" (absent:
/// "disc"); "behindLyricsFolder" the folder of those pictures or that video (absent or empty:
/// none); "namePatterns" an object from a music folder's text to
/// its name pattern's text (NamePattern::text(); a folder not in it, or the key absent:
/// Automatic); "multiplexFolders" a list of the music folders' texts marked "Multiplex"
/// (absent: none); "language" the windows' language's tag (absent or empty: Automatic).
/// Keys this version does not know are kept as they
/// were read, in their place, when the file is written again. Written in the library file's
/// form (two-space indent, \uXXXX escapes) and replaced atomically.
///
/// Every setting but the folders is a SettingSpec in ALL; a setting is written only once it
/// has been set or read, so a file saved by a program that never touched it looks as it
/// did before the setting existed.
class Settings {
  public:
    static constexpr const char* FILE_NAME = "karaoke_settings.json";
    static constexpr const char* FOLDERS_KEY = "folders";
    /// Each music folder's name pattern; read and written apart from ALL, as the folders.
    static constexpr const char* NAME_PATTERNS_KEY = "namePatterns";
    /// The music folders marked "Multiplex"; read and written apart from ALL, as the folders.
    static constexpr const char* MULTIPLEX_FOLDERS_KEY = "multiplexFolders";

    static constexpr const char* QUEUE_ORDER_NAMES[] = {"fifo", "rotation"};
    /// BehindLyrics's values in order, as the file writes them.
    static constexpr const char* BEHIND_LYRICS_NAMES[] = {"disc", "pictures", "video"};

    /// "Start the next song by itself after N seconds": 0 (off), or 5 to 60; the dialog
    /// offers 15 while off.
    static constexpr SettingSpec AUTO_ADVANCE{
        .key = "autoAdvanceSeconds",
        .absent = 0,
        .min = 5,
        .max = 60,
        .can_be_off = true,
        .shown_when_off = 15,
        //: heading of the settings for the pause between two songs
        .row = {.heading = QT_TRANSLATE_NOOP("Settings", "Between Songs:"),
                //: before a number box: "Start the next song by itself after [15] seconds"
                .text = QT_TRANSLATE_NOOP("Settings", "Start the next song by itself after"),
                //: after a number box: "Start the next song by itself after [15] seconds"
                .unit = QT_TRANSLATE_NOOP("Settings", "seconds"),
                .accessible_name =
                    QT_TRANSLATE_NOOP("Settings", "Seconds before the next song starts")}};
    /// The queue order, QueueOrder's values in order; chosen above the queue list.
    static constexpr SettingSpec QUEUE_ORDER{
        .key = "queueOrder", .absent = 0, .min = 0, .max = 1, .names = QUEUE_ORDER_NAMES};
    /// "Lyrics delay" in milliseconds, the display clock's range.
    static constexpr SettingSpec LYRICS_DELAY{
        .key = "lyricsDelayMs",
        .absent = 0,
        .min = static_cast<int>(LYRICS_DELAY_MIN.count()),
        .max = static_cast<int>(LYRICS_DELAY_MAX.count()),
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Lyrics delay"),
                //: milliseconds, after a number box: "Lyrics delay [0] ms"
                .unit = QT_TRANSLATE_NOOP("Settings", "ms"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Lyrics delay in milliseconds"),
                .step = 10}};

    /// "Operator PIN": the salted hash of the PIN (make_operator_pin_hash's form), never
    /// the digits; empty or absent: no PIN, the operator calls are off.
    static constexpr SettingSpec OPERATOR_PIN{
        .key = "operatorPin",
        .absent = 0,
        .min = 0,
        .max = 0,
        .absent_text = "",
        .row = {
            .text = QT_TRANSLATE_NOOP("Settings", "Operator PIN (6 digits or more recommended)"),
            .accessible_name = QT_TRANSLATE_NOOP("Settings", "Operator PIN")}};

    /// "Lyrics screen": the name of the screen the player window fills, as the window
    /// system reports it, or "auto" for Automatic (see lyrics_screen::choose).
    static constexpr SettingSpec LYRICS_SCREEN{
        .key = "lyricsScreen",
        .absent = 0,
        .min = 0,
        .max = 0,
        .absent_text = "auto",
        //: the screen (monitor) that shows the lyrics full-screen
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Lyrics screen"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Lyrics screen")}};

    /// "Show the join code on the big screen": between songs the player window shows the
    /// QR code of the singer page's address while the web server runs (1, the default), or
    /// not (0).
    static constexpr SettingSpec SHOW_JOIN_CODE{
        .key = "showJoinCode",
        .absent = 1,
        .min = 0,
        .max = 1,
        .is_switch = true,
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Show the join code on the big screen"),
                .accessible_name =
                    QT_TRANSLATE_NOOP("Settings", "Show the join code on the big screen")}};
    /// "Behind the lyrics": what a CD+G song's see-through colour shows, BehindLyrics's
    /// values; the disc's own picture (0) when absent. The dialog shows it as a list with
    /// the folder beside it.
    static constexpr SettingSpec BEHIND_LYRICS{
        .key = "behindLyrics",
        .absent = 0,
        .min = 0,
        .max = 2,
        .names = BEHIND_LYRICS_NAMES,
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Behind the lyrics:"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Behind the lyrics")}};
    /// The folder of the pictures or the video behind the lyrics; empty (or absent): none.
    /// Shown on BEHIND_LYRICS's row.
    static constexpr SettingSpec BEHIND_LYRICS_FOLDER{
        .key = "behindLyricsFolder", .absent = 0, .min = 0, .max = 0, .absent_text = ""};

    /// "At most N songs waiting per singer": 0 (no limit), or 1 to 50; the dialog offers 3
    /// while off. The queue applies it to every add.
    static constexpr SettingSpec MAX_SONGS_PER_SINGER{
        .key = "maxSongsPerSinger",
        .absent = 0,
        .min = 1,
        .max = 50,
        .can_be_off = true,
        .shown_when_off = 3,
        .row = {
            //: heading of the limits that keep the queue fair between singers
            .heading = QT_TRANSLATE_NOOP("Settings", "Fair Limits:"),
            //: before a number box: "At most [3] songs waiting per singer" and "At most [10]
            //: songs a minute from one phone"
            .text = QT_TRANSLATE_NOOP("Settings", "At most"),
            //: after a number box: "At most [3] songs waiting per singer"
            .unit = QT_TRANSLATE_NOOP("Settings", "songs waiting per singer"),
            .accessible_name = QT_TRANSLATE_NOOP("Settings", "Songs waiting per singer at most")}};
    /// "Refuse a song that is already waiting": off (0) or on (1); the queue applies it to
    /// every add.
    static constexpr SettingSpec REFUSE_DUPLICATES{
        .key = "refuseDuplicates",
        .absent = 0,
        .min = 0,
        .max = 1,
        .is_switch = true,
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Refuse a song that is already waiting"),
                .accessible_name =
                    QT_TRANSLATE_NOOP("Settings", "Refuse a song that is already waiting")}};

    /// "At most N songs a minute from one phone": 0 (no limit), or 1 to 100; 10 when
    /// absent, so that one guest cannot fill the queue for everyone. Counted per address
    /// and per device token by the web server; the operator's own adds are not counted.
    static constexpr SettingSpec MAX_ADDS_PER_MINUTE{
        .key = "maxAddsPerMinute",
        .absent = 10,
        .min = 1,
        .max = 100,
        .can_be_off = true,
        .shown_when_off = 10,
        //: before a number box: "At most [3] songs waiting per singer" and "At most [10]
        //: songs a minute from one phone"
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "At most"),
                //: after a number box: "At most [10] songs a minute from one phone"
                .unit = QT_TRANSLATE_NOOP("Settings", "songs a minute from one phone"),
                .accessible_name =
                    QT_TRANSLATE_NOOP("Settings", "Songs a minute from one phone at most")}};

    /// "Start each singer at their last key for the song": on (1, the default) or off (0).
    static constexpr SettingSpec REMEMBER_SINGER_KEY{
        .key = "rememberSingerKey",
        .absent = 1,
        .min = 0,
        .max = 1,
        .is_switch = true,
        //: heading: the musical key a song is sung in
        .row = {.heading = QT_TRANSLATE_NOOP("Settings", "Key:"),
                .text = QT_TRANSLATE_NOOP("Settings",
                                          "Start each singer at their last key for the song"),
                .accessible_name = QT_TRANSLATE_NOOP(
                    "Settings", "Start each singer at their last key for the song")}};

    /// "Even out loudness": each song is played at the gain that brings it to the same
    /// loudness (1, the default) or as it is (0).
    static constexpr SettingSpec EVEN_LOUDNESS{
        .key = "evenLoudness",
        .absent = 1,
        .min = 0,
        .max = 1,
        .is_switch = true,
        //: heading of the sound settings
        .row = {.heading = QT_TRANSLATE_NOOP("Settings", "Sound:"),
                .text = QT_TRANSLATE_NOOP("Settings", "Even out loudness"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Even out loudness")}};

    /// "Break music volume" in percent: a factor on the break music's even level.
    static constexpr SettingSpec BREAK_MUSIC_VOLUME{
        .key = "breakMusicVolume",
        .absent = 40,
        .min = 0,
        .max = 100,
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Break music volume"),
                //: percent, after a number box: "Break music volume [40] %"
                .unit = QT_TRANSLATE_NOOP("Settings", "%"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Break music volume in percent"),
                .step = 5}};
    /// "Break music folder": the folder break music is played from; empty (or absent): none,
    /// and break music is off.
    static constexpr SettingSpec BREAK_MUSIC_FOLDER{
        .key = "breakMusicFolder",
        .absent = 0,
        .min = 0,
        .max = 0,
        .absent_text = "",
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Break music folder"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Break music folder")}};

    /// "Language": the windows' language, the tag of one of UiLanguage::LANGUAGES ("de",
    /// "pt_BR"); empty (or absent) for Automatic, the system's languages. A tag this
    /// version does not know reads as Automatic and stays in the file until one is chosen.
    /// The Settings dialog shows it first.
    static constexpr SettingSpec LANGUAGE{
        .key = "language",
        .absent = 0,
        .min = 0,
        .max = 0,
        .absent_text = "",
        //: the language of the program's windows
        .row = {.text = QT_TRANSLATE_NOOP("Settings", "Language"),
                .accessible_name = QT_TRANSLATE_NOOP("Settings", "Language")}};

    /// Every setting, in the order a file gets the keys it did not have.
    static constexpr std::array<const SettingSpec*, 16> ALL = {
        &AUTO_ADVANCE,         &QUEUE_ORDER,        &LYRICS_DELAY,        &OPERATOR_PIN,
        &LYRICS_SCREEN,        &SHOW_JOIN_CODE,     &BEHIND_LYRICS,       &BEHIND_LYRICS_FOLDER,
        &MAX_SONGS_PER_SINGER, &REFUSE_DUPLICATES,  &MAX_ADDS_PER_MINUTE, &REMEMBER_SINGER_KEY,
        &EVEN_LOUDNESS,        &BREAK_MUSIC_FOLDER, &BREAK_MUSIC_VOLUME,  &LANGUAGE};

    explicit Settings(std::filesystem::path settings_file)
        : settings_file_(std::move(settings_file)) {}

    /// Reads the file and returns the folder list. A missing file gives an empty list
    /// silently; an unreadable or invalid one prints "Error loading settings: ..." and
    /// gives an empty list. The other settings are read along: a number that is out of
    /// range is brought into it, one that is not a number prints "Error loading settings:
    /// '<key>' is not a number" and counts as the value when absent; a bad value costs the
    /// folder list nothing. A text setting that is not a text prints "Error loading
    /// settings: '<key>' is not a text" and stays in the file as it was until it is set.
    /// Name patterns that are not an object, or a folder's pattern that is not one
    /// (NamePattern::from_text), print "Error loading settings: ..." and leave that folder
    /// Automatic; the file keeps them as they were until that folder's pattern is set.
    std::vector<std::string> load_settings();
    /// Writes the folder list with the other settings and the keys kept from the file;
    /// failures print "Error saving settings: ...".
    void save_settings(const std::vector<std::string>& folders) const;

    /// As last read or set, else the value when absent.
    int value(const SettingSpec& setting) const;
    /// Brought into range; taken into the next save.
    void set(const SettingSpec& setting, int value);
    /// A text setting as last read or set, else its absent_text.
    std::string text(const SettingSpec& setting) const;
    /// Taken into the next save; an empty text stands for absent_text.
    void set_text(const SettingSpec& setting, std::string text);

    int auto_advance_seconds() const { return value(AUTO_ADVANCE); }
    void set_auto_advance_seconds(int seconds) { set(AUTO_ADVANCE, seconds); }
    /// Fifo unless the file says "rotation" (see QUEUE_ORDER).
    QueueOrder queue_order() const { return static_cast<QueueOrder>(value(QUEUE_ORDER)); }
    void set_queue_order(QueueOrder order) { set(QUEUE_ORDER, static_cast<int>(order)); }
    int lyrics_delay_ms() const { return value(LYRICS_DELAY); }
    /// The queue's fair limits as the settings hold them.
    QueueLimits queue_limits() const {
        return {.max_per_singer = static_cast<std::size_t>(value(MAX_SONGS_PER_SINGER)),
                .refuse_duplicates = value(REFUSE_DUPLICATES) != 0};
    }
    void set_lyrics_delay_ms(int ms) { set(LYRICS_DELAY, ms); }

    /// The break music folder as last read or set; empty when none.
    std::string break_music_folder() const { return text(BREAK_MUSIC_FOLDER); }
    /// Taken into the next save.
    void set_break_music_folder(std::string folder) {
        set_text(BREAK_MUSIC_FOLDER, std::move(folder));
    }

    /// "Behind the lyrics" with its folder, as last read or set.
    BehindLyrics behind_lyrics() const {
        return {static_cast<BehindLyrics::Kind>(value(BEHIND_LYRICS)), text(BEHIND_LYRICS_FOLDER)};
    }

    /// The folders whose names are not read as Automatic, with their patterns, as last
    /// read or set.
    const FolderNamePatterns& name_patterns() const { return name_patterns_; }
    /// The folder's pattern; Automatic when it has none.
    NamePattern name_pattern(std::string_view folder) const;
    /// Taken into the next save; Automatic takes the folder out of the file's object.
    void set_name_pattern(const std::string& folder, const NamePattern& pattern);
    /// Forgets the folder's pattern (its entry in the file too, even a bad one): the folder
    /// left the music folders.
    void drop_name_pattern(std::string_view folder);

    /// The music folders marked "Multiplex" (their CD+G songs carry the guide vocals on the
    /// left channel), in the order marked, as last read or set.
    const std::vector<std::string>& multiplex_folders() const { return multiplex_folders_; }
    bool multiplex_folder(std::string_view folder) const;
    /// Marks the folder "Multiplex" or takes the mark off (also when it leaves the music
    /// folders); taken into the next save.
    void set_multiplex_folder(const std::string& folder, bool marked);

    const std::filesystem::path& settings_file() const { return settings_file_; }

  private:
    /// Reads NAME_PATTERNS_KEY of document_ into the patterns.
    void _read_name_patterns();
    /// Reads MULTIPLEX_FOLDERS_KEY of document_: texts only, others left out with "Error
    /// loading settings: ...".
    void _read_multiplex_folders();

    std::filesystem::path settings_file_;
    nlohmann::ordered_json document_ = nlohmann::ordered_json::object();  ///< as last read
    std::map<std::string_view, int> values_;         ///< by key: the settings read or set
    std::map<std::string_view, std::string> texts_;  ///< by key: the text settings read or set
    FolderNamePatterns name_patterns_;               ///< the valid ones, Automatic left out
    /// NAME_PATTERNS_KEY as the next save writes it: the file's object, bad entries kept,
    /// with the changes made since; null while there is nothing to write (the file's key,
    /// if any, stays as it was).
    nlohmann::ordered_json name_patterns_text_;
    std::vector<std::string> multiplex_folders_;
    /// Whether MULTIPLEX_FOLDERS_KEY is written: the file had it, or a mark was set since.
    bool multiplex_folders_written_ = false;
};
