// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "record_maker.h"
#include "scan_monitor.h"
#include "track.h"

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
/// rebuilt on the main thread while the web server thread may read it; lock_ guards it,
/// and a new list replaces the old one in one step, so readers never see a partial list.
/// Names are kept as the bytes the file system gives, UTF-8 or not.
class KaraokeLibrary {
  public:
    static constexpr const char* DEFAULT_FILE = "karaoke_library.json";

    /// Sets json_file to app_dir/file_name and loads it.
    explicit KaraokeLibrary(const std::filesystem::path& app_dir,
                            const std::string& file_name = DEFAULT_FILE);

    /// Replaces the records by the library file's content; a missing file changes nothing.
    /// A file that cannot be read or parsed, or is not a regular file, prints
    /// "Error loading library: ..." and empties the library.
    void load();
    /// Writes the records to the library file through a temporary file and a rename, so the
    /// old file stays whole on failure. Failures print "Error saving library: ...".
    /// Returns whether the file was written.
    bool save();
    /// Rebuilds the records from the folders (missing ones skipped), writes the file, then
    /// publishes them. A folder that cannot be read or a file that cannot be sized is passed
    /// over, printed on standard output and listed in the outcome. Throws ScanError when the
    /// file cannot be written; the records and the file then stay as they were, as they do
    /// when `monitor` asks to stop. Safe to run on a worker thread.
    ScanOutcome scan_folders(const std::vector<std::string>& folders,
                             ScanMonitor* monitor = nullptr);

    /// Records whose lower-cased file name contains the lower-cased query, in library order,
    /// the first `limit` of them; empty for an empty query.
    std::vector<TrackPtr> search(const std::string& query,
                                 std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
    /// The first record with exactly this id, or null.
    TrackPtr get_by_id(std::string_view id) const;
    /// A copy of the whole list, taken under the lock.
    std::vector<TrackPtr> tracks() const;
    std::size_t size() const;

    const std::filesystem::path& json_file() const { return json_file_; }

  private:
    /// Hands the tracks below one music folder to `found`, in walk order; false when the
    /// monitor asked to stop.
    bool _scan_folder(const std::string& folder, RecordMaker& found,
                      std::vector<SkippedEntry>& skipped, ScanMonitor* monitor) const;
    /// Replaces the records and their search text in one step.
    void publish_(LibraryContent content);

    std::filesystem::path json_file_;
    mutable std::mutex lock_;
    std::vector<TrackPtr> tracks_;  // guarded by lock_
    // Every record's file name lower-cased once, back to back in library order, so a
    // search is one pass over contiguous memory; lower_ends_[i] is where record i's name
    // ends in lower_names_. Both guarded by lock_.
    std::string lower_names_;
    std::vector<std::size_t> lower_ends_;
};
