// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "library/record_maker.h"
#include "library/scan_monitor.h"
#include "library/track.h"
#include "library/track_block.h"
#include "library/track_names.h"

/// Whether a record's full path lies below the music folder `folder`, as a scan joins a
/// folder's text and the names below it (one "/" between them unless the folder ends in
/// one): "/m/a/x.zip" lies below "/m/a" and "/m/a/", not below "/m/ab".
bool lies_below(std::string_view full_path, std::string_view folder);

/// Error raised by a scan that could not finish: the library file could not be written.
class ScanError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A file or folder a scan could not read and passed over.
struct SkippedEntry {
    std::string path;
    std::string reason;  ///< the system's error text
};

/// How a scan ended when it did not fail.
struct ScanOutcome {
    bool cancelled = false;             ///< stopped on request; nothing was published
    std::vector<SkippedEntry> skipped;  ///< in walk order
};

/// The catalogue of karaoke tracks: a flat, ordered list of records found by scanning
/// music folders, mirrored in a JSON file in the application directory. The list is
/// rebuilt on a worker thread (a scan or a load) while the GUI and the web server thread
/// read it; a new list replaces the old one in one step under lock_, so readers never see
/// a partial list, and a reader keeps the list it took for as long as it needs it.
/// Names are kept as the bytes the file system gives, UTF-8 or not.
///
/// Until the first load has published (see Loading::later and BackgroundLoad), the library
/// answers as an empty one: size() 0, no search results, GET /api/tracks "[]". It does not
/// wait, because the web server answers one request at a time on one thread: a wait there
/// would hold every phone's request (the queue, the show) for as long, and the singer page
/// asks again with each key typed. A scan started meanwhile waits for the load, so that the
/// file read at start-up never replaces a newer scan.
class KaraokeLibrary {
  public:
    static constexpr const char* DEFAULT_FILE = "karaoke_library.json";

    /// The name pattern of each music folder, by the folder's text as listed; a folder
    /// that is not in it is read as Automatic.
    using NamePatterns = std::map<std::string, NamePattern, std::less<>>;

    /// When the library file is first read.
    enum class Loading {
        now,    ///< by the constructor
        later,  ///< by a later load(), usually a BackgroundLoad's
    };

    /// Sets json_file to app_dir/file_name and, with Loading::now, loads it.
    explicit KaraokeLibrary(const std::filesystem::path& app_dir,
                            const std::string& file_name = DEFAULT_FILE,
                            Loading loading = Loading::now);

    /// Replaces the records by the library file's content; a missing file changes nothing.
    /// A file that cannot be read or parsed, or is not a regular file, prints
    /// "Error loading library: ..." and empties the library. Either way the library counts
    /// as loaded afterwards. Safe to run on a worker thread.
    void load();
    /// Whether a load has ended (at once with Loading::now).
    bool loaded() const;
    /// Writes the records to the library file through a temporary file and a rename, so the
    /// old file stays whole on failure. Failures print "Error saving library: ...".
    /// Returns whether the file was written.
    bool save();
    /// Waits until the library is loaded, then rebuilds the records from the folders
    /// (missing ones skipped), writes the file, then publishes them. A folder that cannot be
    /// read or a file that cannot be sized is passed over, printed on standard output and
    /// listed in the outcome. Throws ScanError when the file cannot be written; the records
    /// and the file then stay as they were, as they do when `monitor` asks to stop (also
    /// while waiting for the load). Safe to run on a worker thread.
    /// Each track's artist, title and disc are read by its folder's pattern in `patterns`.
    ScanOutcome scan_folders(const std::vector<std::string>& folders,
                             ScanMonitor* monitor = nullptr, const NamePatterns& patterns = {});
    /// Reads the artist, title and disc of the records below `folder` again with `pattern`,
    /// from the records' own names, without walking the folder; then writes the file and
    /// publishes as a scan does. Throws ScanError when the file cannot be written, leaving
    /// the records and the file as they were.
    void reread_names(const std::string& folder, const NamePattern& pattern);

    /// One song as the pages list it: its versions, records whose artist and title are the
    /// same once case, accents and spaces are folded, the first from the folder higher in
    /// the Music Folders list (that is, in library order).
    using SongVersions = std::vector<TrackPtr>;

    /// Records holding every word of the query in their artist and title (the shown name
    /// when the title is unknown), in any order, ignoring case and accents; best first:
    /// titles that start with one of the words, then records where every word starts a
    /// word, then any match; versions of one song next to each other. The first `limit`
    /// of them; empty for a query without words.
    std::vector<TrackPtr> search(const std::string& query,
                                 std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
    /// What search finds, as songs; `limit` counts songs.
    std::vector<SongVersions> find_songs(const std::string& query, std::size_t limit) const;
    /// The songs of one artist (matched once folded as above), by title; `limit` counts
    /// songs.
    std::vector<SongVersions> songs_by_artist(const std::string& artist, std::size_t limit) const;
    /// The first record with exactly this id, or null.
    TrackPtr get_by_id(std::string_view id) const;
    /// A copy of the whole list.
    std::vector<TrackPtr> tracks() const;
    std::size_t size() const;
    /// The whole list as GET /api/tracks sends it: the pieces back to back are "[", the
    /// records' API texts joined by ", ", "]". Made once per published list, by the first
    /// call, and kept with it; the pieces point into the blocks' memory, which the returned
    /// pointer keeps alive, so a reply can be written from them without a copy.
    std::shared_ptr<const std::vector<std::string_view>> api_tracks_json() const;

    const std::filesystem::path& json_file() const { return json_file_; }

  private:
    /// One published list, never changed; readers share it.
    struct Published {
        LibraryContent content;
        mutable std::once_flag api_json_made;
        mutable std::vector<std::string_view> api_json;  // content.api_json_pieces()
    };

    /// Hands the tracks below one music folder to `found`, in walk order; false when the
    /// monitor asked to stop.
    bool _scan_folder(const std::string& folder, const NamePattern* pattern, RecordMaker& found,
                      std::vector<SkippedEntry>& skipped, ScanMonitor* monitor) const;
    /// Writes the library file for a new list and publishes it; throws ScanError when the
    /// file cannot be written, publishing nothing.
    void write_and_publish_(LibraryContent content, const std::string& file_text);
    /// Replaces the list in one step.
    void publish_(LibraryContent content);
    /// The list as published last.
    std::shared_ptr<const Published> published_list_() const;
    /// Waits for the first load to end; false when the monitor asked to stop first.
    bool wait_loaded_(ScanMonitor* monitor) const;

    std::filesystem::path json_file_;
    // Held by a scan or a reading of names from start to end: each builds its list from
    // the one published before it, so they take turns.
    std::mutex rebuild_lock_;
    mutable std::mutex lock_;
    mutable std::condition_variable loaded_changed_;
    std::shared_ptr<const Published> published_;  // guarded by lock_, never null
    bool loaded_ = false;                         // guarded by lock_
};
