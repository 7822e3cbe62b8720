// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// One library entry. Records are made once by a scan or a load and never changed,
/// so they are shared across threads (queue entries point at them) without locking.
struct Track {
    std::string id;         ///< MD5 of the UTF-8 fullPath, 32 lower-case hex digits
    std::string filename;   ///< the file's own name, extension included
    std::string path;       ///< "/" + folder relative to the music folder ("/." at its top)
    std::string fullPath;   ///< music folder text as stored, then sub-folders and name
    std::string type;       ///< always "mp3+g"
    std::int64_t size = 0;  ///< bytes at scan time
};

using TrackPtr = std::shared_ptr<const Track>;
