// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/add_singer_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/ui_style.h"
#include "library/song_name.h"
#include "library/text.h"

// Keeps a song search, its list of hits and a singer's name in step, and hands the chosen pair to
// the add source. Each edit of the search text refills found_ and results together, so a row
// number in the list indexes the record behind it. Selection and name changes only decide whether
// Add is enabled; _add() checks both again before it calls the source. The answer either closes
// the dialog or becomes a note, stored as a kind and a count so that its text can be rebuilt after
// a language change.
AddSingerDialog::AddSingerDialog(AddSingerSources sources, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources)) {
    auto* layout = new QVBoxLayout(this);

    song_caption_ = ui::label({}, ui::arial(10, true));
    layout->addWidget(song_caption_);
    search_field = new QLineEdit;
    layout->addWidget(search_field);
    results = ui::list_box(10, {});
    // The only widget with a stretch factor, so the list takes the extra height when the dialog
    // grows.
    layout->addWidget(results, 1);
    message = ui::label({}, ui::arial(10));
    message->setWordWrap(true);
    layout->addWidget(message);

    singer_caption_ = ui::label({}, ui::arial(10, true));
    layout->addWidget(singer_caption_);
    singer_field = new QLineEdit;
    layout->addWidget(singer_field);

    auto* buttons = new QDialogButtonBox;
    add_button = ui::button({});
    add_button->setDefault(true);
    // An ActionRole button makes the box emit neither accepted nor rejected, so a click does not
    // close the dialog; _add() decides that from the outcome.
    buttons->addButton(add_button, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    connect(search_field, &QLineEdit::textChanged, this, [this] { _search(); });
    connect(singer_field, &QLineEdit::textChanged, this, [this] { _update_add_button(); });
    connect(results, &QListWidget::itemSelectionChanged, this, [this] { _update_add_button(); });
    // A double click on a song adds it, as "Add" does, once a name is typed; so does Enter
    // anywhere in the dialog, through the default button.
    connect(results, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click does not pass through the button, so its enabled state is asked here;
        // without a name nothing is sent.
        if (add_button->isEnabled()) _add();
    });
    connect(add_button, &QPushButton::clicked, this, [this] { _add(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    _update_add_button();
    // The captions and the button were created without text; this fills them in, by the same path
    // a language change takes.
    retranslate();
    resize(420, 480);
}

void AddSingerDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void AddSingerDialog::retranslate() {
    setWindowTitle(tr("Add for a Singer"));
    song_caption_->setText(tr("Song:"));
    song_caption_->setAccessibleName(song_caption_->text());
    search_field->setPlaceholderText(tr("Search for a song..."));
    search_field->setAccessibleName(tr("Search for a song"));
    results->setAccessibleName(tr("Songs found"));
    singer_caption_->setText(tr("Singer's name:"));
    singer_caption_->setAccessibleName(singer_caption_->text());
    singer_field->setAccessibleName(tr("Singer's name"));
    //: verb: queues the chosen song for the singer
    add_button->setText(tr("Add"));
    add_button->setAccessibleName(add_button->text());
    // The message still holds the previous language's words, so it is built again from note_ and
    // note_count_.
    _show_note();
}

void AddSingerDialog::_note(Note note, int count) {
    note_ = note;
    note_count_ = count;
    _show_note();
}

void AddSingerDialog::_show_note() {
    // The words the singers' page uses for the same refusals.
    switch (note_) {
        case Note::none:
            message->clear();
            return;
        case Note::no_results:
            message->setText(tr("No results found"));
            return;
        case Note::more_results:
            //: %1: how many songs are listed (200)
            message->setText(
                tr("Showing the first %1 songs. Type more to narrow the search.").arg(note_count_));
            return;
        case Note::name_too_long:
            //: %1: the most characters a name may have
            message->setText(
                tr("Please use a shorter name (at most %1 characters).").arg(note_count_));
            return;
        case Note::gone:
            message->setText(tr("That song is no longer in the library. Please search again."));
            return;
        case Note::queue_full:
            message->setText(tr("The queue is full. Please try again later."));
            return;
        case Note::singer_limit:
            // In the plural as the source: English reads as before without a translation
            // loaded; the English translation gives the singular.
            message->setText(
                tr("You already have %n songs waiting. Please wait until one has "
                   "been sung.",
                   nullptr, note_count_));
            return;
        case Note::duplicate:
            message->setText(tr("That song is already in the queue."));
            return;
    }
}

void AddSingerDialog::_search() {
    results->clear();
    found_.clear();
    // Drops the note of the last search or refusal first; a query that is too short then leaves
    // both the list and the message empty.
    _note(Note::none);
    const std::string query = search_field->text().toStdString();
    // Not query.size(): the string is UTF-8, where a single letter such as é takes two bytes.
    if (song_request::character_count(query) >= MIN_QUERY_CHARS) {
        // One more than is shown tells whether there were more.
        found_ = sources_.search(query, SHOWN_RESULTS + 1);
        if (found_.empty()) {
            _note(Note::no_results);
        } else if (found_.size() > SHOWN_RESULTS) {
            // With 200 shown, 201 records are asked for: 201 found are cut to 200 and noted, while
            // exactly 200 are listed without a note.
            found_.resize(SHOWN_RESULTS);
            _note(Note::more_results, static_cast<int>(SHOWN_RESULTS));
        }
        // Rows are appended in the order of found_, which _add() relies on when it uses the row as
        // an index.
        for (const auto& track : found_) {
            results->addItem(QString::fromStdString(song_name(*track)));
        }
    }
    _update_add_button();
}

void AddSingerDialog::_update_add_button() {
    const int row = results->currentRow();
    // A list can have a current row that is not selected, so both are required.
    const bool chosen = row >= 0 && !results->selectedItems().isEmpty();
    add_button->setEnabled(chosen && !singer_field->text().trimmed().isEmpty());
}

void AddSingerDialog::_add() {
    const int row = results->currentRow();
    // The sign is tested before the cast, since -1 (no current row) would turn into a huge index.
    if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) return;
    // The name as the page sends it: without the blanks around it.
    const std::string singer = singer_field->text().trimmed().toStdString();
    if (singer.empty()) return;
    const song_request::Result result = sources_.add(found_[static_cast<std::size_t>(row)], singer);
    switch (result.outcome) {
        case song_request::Outcome::queued:
            // Ends the dialog as accepted, whereas Cancel ends it as rejected.
            accept();
            return;
        case song_request::Outcome::name_too_long:
            _note(Note::name_too_long, static_cast<int>(song_request::MAX_USER_NAME_CHARS));
            return;
        case song_request::Outcome::no_such_track:
            // The library was scanned again since the search: search it anew.
            _search();
            // Must follow _search(), which sets a note of its own: this one replaces it, even when
            // the new search found nothing.
            _note(Note::gone);
            return;
        case song_request::Outcome::queue_full:
            _note(Note::queue_full);
            return;
        case song_request::Outcome::singer_limit:
            // The count also selects the plural form, as it is passed to tr() for %n.
            _note(Note::singer_limit, static_cast<int>(result.singer_waiting));
            return;
        case song_request::Outcome::duplicate:
            _note(Note::duplicate);
            return;
    }
}
