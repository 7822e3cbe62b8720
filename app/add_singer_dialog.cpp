// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/add_singer_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/ui_style.h"
#include "library/song_name.h"
#include "library/text.h"

AddSingerDialog::AddSingerDialog(AddSingerSources sources, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources)) {
    setWindowTitle("Add for a Singer");
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(ui::label("Song:", ui::arial(10, true)));
    search_field = new QLineEdit;
    search_field->setPlaceholderText("Search for a song...");
    search_field->setAccessibleName("Search for a song");
    layout->addWidget(search_field);
    results = ui::list_box(10, "Songs found");
    layout->addWidget(results, 1);
    message = ui::label({}, ui::arial(10));
    message->setWordWrap(true);
    layout->addWidget(message);

    layout->addWidget(ui::label("Singer's name:", ui::arial(10, true)));
    singer_field = new QLineEdit;
    singer_field->setAccessibleName("Singer's name");
    layout->addWidget(singer_field);

    auto* buttons = new QDialogButtonBox;
    add_button = ui::button("Add");
    add_button->setDefault(true);
    buttons->addButton(add_button, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    connect(search_field, &QLineEdit::textChanged, this, [this] { _search(); });
    connect(singer_field, &QLineEdit::textChanged, this, [this] { _update_add_button(); });
    connect(results, &QListWidget::itemSelectionChanged, this, [this] { _update_add_button(); });
    // A double click on a song adds it, as "Add" does, once a name is typed; so does Enter
    // anywhere in the dialog, through the default button.
    connect(results, &QListWidget::itemDoubleClicked, this, [this] {
        if (add_button->isEnabled()) _add();
    });
    connect(add_button, &QPushButton::clicked, this, [this] { _add(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    _update_add_button();
    resize(420, 480);
}

void AddSingerDialog::_search() {
    results->clear();
    found_.clear();
    message->clear();
    const std::string query = search_field->text().toStdString();
    if (song_request::character_count(query) >= MIN_QUERY_CHARS) {
        // One more than is shown tells whether there were more.
        found_ = sources_.search(query, SHOWN_RESULTS + 1);
        if (found_.empty()) {
            message->setText("No results found");
        } else if (found_.size() > SHOWN_RESULTS) {
            found_.resize(SHOWN_RESULTS);
            message->setText(QString("Showing the first %1 songs. Type more to narrow the search.")
                                 .arg(SHOWN_RESULTS));
        }
        for (const auto& track : found_) {
            results->addItem(QString::fromStdString(song_name(*track)));
        }
    }
    _update_add_button();
}

void AddSingerDialog::_update_add_button() {
    const int row = results->currentRow();
    const bool chosen = row >= 0 && !results->selectedItems().isEmpty();
    add_button->setEnabled(chosen && !singer_field->text().trimmed().isEmpty());
}

void AddSingerDialog::_add() {
    const int row = results->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) return;
    // The name as the page sends it: without the blanks around it.
    const std::string singer = singer_field->text().trimmed().toStdString();
    if (singer.empty()) return;
    const song_request::Result result = sources_.add(found_[static_cast<std::size_t>(row)], singer);
    switch (result.outcome) {
        case song_request::Outcome::queued:
            accept();
            return;
        case song_request::Outcome::name_too_long:
            message->setText(QString("Please use a shorter name (at most %1 characters).")
                                 .arg(song_request::MAX_USER_NAME_CHARS));
            return;
        case song_request::Outcome::no_such_track:
            // The library was scanned again since the search: search it anew.
            _search();
            message->setText("That song is no longer in the library. Please search again.");
            return;
        case song_request::Outcome::queue_full:
            message->setText("The queue is full. Please try again later.");
            return;
        case song_request::Outcome::singer_limit:
            message->setText(QString("You already have %1 songs waiting. Please wait until one "
                                     "has been sung.")
                                 .arg(result.singer_waiting));
            return;
        case song_request::Outcome::duplicate:
            message->setText("That song is already in the queue.");
            return;
    }
}
