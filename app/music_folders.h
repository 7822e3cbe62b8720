// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/settings.h"

/// The music folder list as the folders block edits it: the application object keeps it
/// and writes it to the settings file after each change. Main thread only.
class MusicFolders {
  public:
    virtual ~MusicFolders() = default;

    /// The music folders, in the order added.
    virtual const std::vector<std::string>& folders() const = 0;
    /// Appends `folder` and saves the settings; false, and nothing saved, when the folder
    /// is listed already.
    virtual bool add_folder(const std::string& folder) = 0;
    /// Removes the folder at `index`, with its name pattern and its "Multiplex" mark, and
    /// saves the settings; nothing when there is none.
    virtual void remove_folder(std::size_t index) = 0;
    /// Each folder's name pattern, as a scan takes them (Automatic left out).
    virtual const FolderNamePatterns& name_patterns() const = 0;
};
