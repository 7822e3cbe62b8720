// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playback_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/playback_session.h"
#include "app/ui_style.h"

PlaybackPanel::PlaybackPanel(PlaybackSession& session, QVBoxLayout* layout) : session_(session) {
    layout->addWidget(ui::label("Playback Control:", ui::arial(11, true)), 0, Qt::AlignLeft);
    layout->addSpacing(10);

    play_button_ = ui::button("▶ Play Next in Queue");
    play_button_->setFont(ui::arial(12, true));
    layout->addWidget(play_button_);
    layout->addSpacing(5 + 5);

    // Centred, wrapping at 350 pixels (or at the panel's width when that is narrower). The
    // row of stretches centres it: a widget added with an alignment would be laid out at its
    // one-line height, cutting off a wrapped second line.
    now_playing_ = ui::label("Not playing", ui::arial(10), "gray");
    now_playing_->setWordWrap(true);
    now_playing_->setAlignment(Qt::AlignCenter);
    now_playing_->setMaximumWidth(350);
    now_playing_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(now_playing_, 1);
    centred->addStretch(0);
    layout->addLayout(centred);
    layout->addSpacing(5);

    stop_button_ = ui::button("⏹ Stop Playback");
    layout->addWidget(stop_button_);
    layout->addSpacing(15);

    QObject::connect(play_button_, &QPushButton::clicked, &session_,
                     [&session = session_] { session.play_next(); });
    QObject::connect(stop_button_, &QPushButton::clicked, &session_,
                     [&session = session_] { session.stop_playback(); });
}

void PlaybackPanel::show_now_playing(const QString& text) {
    now_playing_->setText(text);
    now_playing_->setAccessibleName(text);
}
