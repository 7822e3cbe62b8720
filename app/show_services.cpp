// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/show_services.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <stdexcept>

#include "library/karaoke_library.h"
#include "library/multiplex_rule.h"
#include "night/karaoke_queue.h"
#include "web/server_address.h"

// Keeps the show's state in step with its settings file and drives the web server's life cycle. A
// changed setting is recorded in settings_, carried by _apply() through a table to the place that
// uses it, and then written to the file; loading sends the whole list down the same table. Name
// patterns and multiplex marks go round the table but are saved the same way. The constructor
// makes the server last, since it takes pointers to other members, and _apply() relies on that
// server being there.
ShowServices::ShowServices(Uses uses)
    : queue_(uses.queue),
      targets_(std::move(uses.targets)),
      settings_(uses.data_dir / Settings::FILE_NAME),
      history_(uses.data_dir / SongHistory::FILE_NAME),
      loudness_(uses.data_dir / LoudnessCache::FILE_NAME),
      track_keys_(uses.data_dir / TrackKeys::FILE_NAME) {
    track_keys_.load();  // a file that does not read is set aside and reported
    server_ = std::make_unique<WebServerControl>(
        uses.library, uses.queue,
        ShowSources{.durations = &durations_,
                    .now_playing = &now_playing_,
                    .history = &history_,
                    .loudness = &loudness_},
        uses.mdns_available, std::move(uses.host_label), uses.timeouts,
        OperatorSources{&operator_access_,
                        uses.operator_actions
                            ? uses.operator_actions(operator_desk_)
                            : std::map<std::string, OperatorAction, std::less<>>{},
                        [this] { operator_desk_.tell_queue_changed(); }, &track_keys_},
        std::move(uses.host_address_lookup));
}

ShowServices::~ShowServices() {
    // A web call waiting for the main thread is answered now, so the server stops at once.
    operator_desk_.close();
    // Destroyed while the desk, the history and the other members it points to are still alive.
    server_.reset();
}

void ShowServices::load_settings() {
    folders_ = settings_.load_settings();
    // Goes through _apply() alone, so loading writes nothing back. Settings that share a target
    // reach it more than once: the queue limits are set twice here, with the same values.
    for (const SettingSpec* setting : Settings::ALL) _apply(*setting);
}

void ShowServices::save_settings() {
    settings_.save_settings(folders_);
}

void ShowServices::change_setting(const SettingSpec& setting, int value) {
    settings_.set(setting, value);
    // Has to follow set(): the table's entries read the value back from settings_ and never see
    // the argument.
    _apply(setting);
    save_settings();
}

void ShowServices::change_text_setting(const SettingSpec& setting, const std::string& text) {
    settings_.set_text(setting, text);
    _apply(setting);
    save_settings();
}

void ShowServices::_apply(const SettingSpec& setting) {
    // Where each setting takes effect, one entry per setting of Settings::ALL, in its
    // order; a setting added there without an entry here stops the program at its start.
    using Apply = void (*)(ShowServices&, const SettingSpec&);
    // The entries are plain function pointers, so the lambdas capture nothing and get the services
    // as `p`; one table serves every instance. Its size comes from Settings::ALL, so a forgotten
    // entry leaves a pair of null pointers at the end, which the check below finds.
    static const std::array<std::pair<const SettingSpec*, Apply>, Settings::ALL.size()> TABLE{{
        {&Settings::AUTO_ADVANCE,
         [](ShowServices& p, const SettingSpec& s) {
             // Called without a test for an empty function, unlike targets such as show_join_code,
             // so this target must be set before the settings are loaded; calling an empty
             // std::function throws.
             p.targets_.auto_advance(p.settings_.value(s));
         }},
        {&Settings::QUEUE_ORDER,
         [](ShowServices& p, const SettingSpec& s) {
             // The stored number is used as the enum's value, so the setting's numbers and
             // QueueOrder have to keep the same numbering.
             p.queue_.set_order(static_cast<QueueOrder>(p.settings_.value(s)));
         }},
        // Takes effect at the display's next tick, also while a song plays.
        {&Settings::LYRICS_DELAY,
         [](ShowServices& p, const SettingSpec& s) {
             p.targets_.lyrics_delay(std::chrono::milliseconds(p.settings_.value(s)));
         }},
        {&Settings::OPERATOR_PIN,
         [](ShowServices& p, const SettingSpec& s) {
             const std::string& hash = p.settings_.text(s);
             // An empty text is let through, as it is how "no PIN" is recorded; only a text that
             // is neither empty nor a hash is refused.
             if (!hash.empty() && !is_operator_pin_hash(hash)) {
                 // Digits typed into the file, or a damaged hash: no PIN could match it.
                 std::cout << "Error loading settings: '" << s.key << "' is not a PIN hash"
                           << std::endl;
                 p.operator_access_.clear();
                 return;
             }
             p.operator_access_.set_pin_hash(hash);  // ends every session
         }},
        {&Settings::LYRICS_SCREEN,
         [](ShowServices& p, const SettingSpec&) { p.targets_.lyrics_screen(); }},
        {&Settings::SHOW_JOIN_CODE,
         [](ShowServices& p, const SettingSpec& s) {
             if (p.targets_.show_join_code) p.targets_.show_join_code(p.settings_.value(s) != 0);
         }},
        // Both halves of one choice: the open player windows take it up at once.
        {&Settings::BEHIND_LYRICS,
         [](ShowServices& p, const SettingSpec&) {
             if (p.targets_.behind_lyrics) p.targets_.behind_lyrics(p.settings_.behind_lyrics());
         }},
        {&Settings::BEHIND_LYRICS_FOLDER,
         [](ShowServices& p, const SettingSpec&) {
             if (p.targets_.behind_lyrics) p.targets_.behind_lyrics(p.settings_.behind_lyrics());
         }},
        // Every way of adding (the page, the operator, the window) goes through the queue.
        {&Settings::MAX_SONGS_PER_SINGER,
         [](ShowServices& p, const SettingSpec&) {
             // The queue takes its limits as one set, so this entry and the next both hand over
             // the whole set, whichever of the two settings changed.
             p.queue_.set_limits(p.settings_.queue_limits());
         }},
        {&Settings::REFUSE_DUPLICATES,
         [](ShowServices& p, const SettingSpec&) {
             p.queue_.set_limits(p.settings_.queue_limits());
         }},
        {&Settings::MAX_ADDS_PER_MINUTE,
         [](ShowServices& p, const SettingSpec& s) {
             // server_ exists from the constructor on, so this also works before start_server().
             // The cast counts on a value of 0 or more: -1 would become the largest unsigned
             // number.
             p.server_->set_max_adds_per_minute(static_cast<unsigned>(p.settings_.value(s)));
         }},
        // Read where a singer's song starts.
        {&Settings::REMEMBER_SINGER_KEY, [](ShowServices&, const SettingSpec&) {}},
        {&Settings::EVEN_LOUDNESS,
         [](ShowServices& p, const SettingSpec& s) {
             p.targets_.even_loudness(p.settings_.value(s) != 0);
         }},
        {&Settings::BREAK_MUSIC_FOLDER,
         [](ShowServices& p, const SettingSpec&) {
             p.targets_.break_music_folder(p.settings_.break_music_folder());
         }},
        {&Settings::BREAK_MUSIC_VOLUME,
         [](ShowServices& p, const SettingSpec& s) {
             p.targets_.break_music_volume(p.settings_.value(s));
         }},
        // Every open window is translated again at once.
        {&Settings::LANGUAGE,
         [](ShowServices& p, const SettingSpec& s) {
             if (p.targets_.language) p.targets_.language(p.settings_.text(s));
         }},
    }};
    // Runs once, at the first _apply() of the program. If it throws, the static stays
    // uninitialized and the next call checks again.
    static const bool complete = [] {
        for (std::size_t i = 0; i < TABLE.size(); ++i) {
            // Compares addresses position by position, so an entry out of order is refused just
            // like a missing one.
            if (TABLE[i].first != Settings::ALL[i]) {
                throw std::logic_error(std::string("no way to apply the setting ") +
                                       Settings::ALL[i]->key);
            }
        }
        return true;
    }();
    (void)complete;
    // Found by address, not by key: callers must pass the Settings constant itself, since a copy
    // of it would match no entry and nothing would be applied.
    const auto at = std::find_if(TABLE.begin(), TABLE.end(),
                                 [&setting](const auto& entry) { return entry.first == &setting; });
    if (at != TABLE.end()) at->second(*this, setting);
}

bool ShowServices::change_operator_pin(const std::string& digits) {
    std::string hash;
    if (!digits.empty()) {
        auto made = make_operator_pin_hash(digits);
        // Leaves before settings_ is touched, so the earlier PIN stays in force. Empty digits
        // never get here and leave the hash empty, which turns the PIN off.
        if (!made) return false;
        hash = std::move(*made);
    }
    settings_.set_text(Settings::OPERATOR_PIN, std::move(hash));
    _apply(Settings::OPERATOR_PIN);
    save_settings();
    return true;
}

void ShowServices::change_name_pattern(const std::string& folder, const NamePattern& pattern) {
    // Equal texts count as the same pattern, which spares a file write and reading the folder's
    // names again.
    if (settings_.name_pattern(folder).text() == pattern.text()) return;
    settings_.set_name_pattern(folder, pattern);
    save_settings();
    if (targets_.name_pattern) targets_.name_pattern(folder, pattern);
}

void ShowServices::change_multiplex_folder(const std::string& folder, bool marked) {
    // No target is told of a change: multiplex_song() looks the marks up each time it is asked.
    if (settings_.multiplex_folder(folder) == marked) return;
    settings_.set_multiplex_folder(folder, marked);
    save_settings();
}

bool ShowServices::multiplex_song(const Track& track) const {
    return is_multiplex_song(track, settings_.multiplex_folders());
}

bool ShowServices::add_folder(const std::string& folder) {
    // Compares the exact text, so "/music" and "/music/" count as two folders.
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return false;
    folders_.push_back(folder);
    save_settings();
    return true;
}

void ShowServices::remove_folder(std::size_t index) {
    if (index >= folders_.size()) return;
    // A folder added again later starts from Automatic, as a new one does.
    settings_.drop_name_pattern(folders_[index]);
    // Must come before the erase, after which this index means the next folder or none at all.
    settings_.set_multiplex_folder(folders_[index], false);
    folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(index));
    save_settings();
}

void ShowServices::start_server(long long port) {
    // If this throws, neither signal is sent.
    server_->start(port);
    emit server_changed();
    emit join_address_changed();
}

void ShowServices::stop_server() {
    if (!server_->running()) return;
    server_->stop();
    emit server_changed();
    emit join_address_changed();
}

void ShowServices::set_address_text(const std::string& address_text) {
    server_->set_address_text(address_text);
    if (address_text == address_text_) return;
    address_text_ = address_text;
    // While the server is stopped join_address() gives none whatever the text, so there is no
    // change to report; the new text is kept for the next start.
    if (server_->running()) emit join_address_changed();
}

std::optional<std::string> ShowServices::join_address() const {
    if (!server_->running()) return std::nullopt;
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments.
    return ::join_address(address_text_, server_->port());
}
