// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// One library entry. Records are made once by a scan or a load and never changed,
/// so they are shared across threads (queue entries point at them) without locking.
struct Track {
    std::string id;         ///< MD5 of fullPath's bytes, 32 lower-case hex digits
    std::string filename;   ///< the file's own name as the file system gives its bytes
    std::string path;       ///< "/" + folder relative to the music folder ("/." at its top),
                            ///< backslashes turned into "/"
    std::string fullPath;   ///< music folder text as stored, then sub-folders and name; the
                            ///< bytes that reach the file on disk (not always UTF-8)
    std::string type;       ///< always "mp3+g"
    std::int64_t size = 0;  ///< bytes at scan time
};

using TrackPtr = std::shared_ptr<const Track>;
