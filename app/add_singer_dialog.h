// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "library/track.h"
#include "night/song_request.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// What "Add for a Singer…" works with; both are called on the main thread.
struct AddSingerSources {
    /// The library's search: the records whose file name holds `query`, the first `limit`.
    std::function<std::vector<TrackPtr>(const std::string& query, std::size_t limit)> search;
    /// Queues `track` for `singer` as a singer's request from a phone is queued, under the
    /// same fair limits.
    std::function<song_request::Result(const TrackPtr& track, const std::string& singer)> add;
};

/// "Add for a Singer": queues a song for a singer who has no phone. A search field over the
/// library (two characters or more, as on the singers' page), the songs found, named as the
/// page names them, a field for the singer's name and "Add", which is enabled once a song
/// is chosen and a name typed. A song queued closes the dialog; a request refused leaves it
/// open with the reason, in the words the page uses.
class AddSingerDialog : public QDialog {
    Q_OBJECT

  public:
    /// Songs listed at most, as on the singers' page.
    static constexpr std::size_t SHOWN_RESULTS = 200;
    /// Characters a search needs before it runs, as on the singers' page.
    static constexpr std::size_t MIN_QUERY_CHARS = 2;

    AddSingerDialog(AddSingerSources sources, QWidget* parent);

    QLineEdit* search_field = nullptr;
    QListWidget* results = nullptr;  ///< the songs found, in library order
    QLineEdit* singer_field = nullptr;
    QPushButton* add_button = nullptr;
    /// Below the fields: no songs found, more songs than shown, or why a song was refused.
    QLabel* message = nullptr;

  protected:
    /// Sets every text again when the language of the windows changes.
    void changeEvent(QEvent* event) override;

  private:
    /// What `message` says; kept, so it is said again in another language.
    enum class Note {
        none,
        no_results,
        more_results,   ///< count: the songs shown
        name_too_long,  ///< count: the characters a name may have
        gone,           ///< the song left the library since the search
        queue_full,
        singer_limit,  ///< count: the singer's songs waiting
        duplicate,
    };

    void retranslate();
    /// Shows `note` below the fields.
    void _note(Note note, int count = 0);
    void _show_note();
    void _search();
    void _update_add_button();
    void _add();

    AddSingerSources sources_;
    std::vector<TrackPtr> found_;       ///< the records behind the rows of `results`
    QLabel* song_caption_ = nullptr;    ///< "Song:"
    QLabel* singer_caption_ = nullptr;  ///< "Singer's name:"
    Note note_ = Note::none;
    int note_count_ = 0;
};
