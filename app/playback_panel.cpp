// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playback_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language_watch.h"
#include "app/playback_session.h"
#include "app/ui_style.h"

PlaybackPanel::PlaybackPanel(PlaybackSession& session, QVBoxLayout* layout) : session_(session) {
    heading_ = ui::label({}, ui::arial(11, true));
    layout->addWidget(heading_, 0, Qt::AlignLeft);
    layout->addSpacing(10);

    play_button_ = ui::button({});
    play_button_->setFont(ui::arial(12, true));
    layout->addWidget(play_button_);
    layout->addSpacing(5 + 5);

    // Centred, wrapping at 350 pixels (or at the panel's width when that is narrower). The
    // row of stretches centres it: a widget added with an alignment would be laid out at its
    // one-line height, cutting off a wrapped second line.
    now_playing_ = ui::label({}, ui::arial(10), "gray");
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

    stop_button_ = ui::button({});
    layout->addWidget(stop_button_);
    layout->addSpacing(15);

    QObject::connect(play_button_, &QPushButton::clicked, &session_,
                     [&session = session_] { session.play_next(); });
    QObject::connect(stop_button_, &QPushButton::clicked, &session_,
                     [&session = session_] { session.stop_playback(); });
    retranslate();
    language_watch_ = std::make_unique<LanguageWatch>(play_button_, [this] { retranslate(); });
}

PlaybackPanel::~PlaybackPanel() = default;

void PlaybackPanel::retranslate() {
    heading_->setText(QCoreApplication::translate("PlaybackPanel", "Playback Control:"));
    heading_->setAccessibleName(heading_->text());
    //: the sign ▶ stays in front
    const QString play = QCoreApplication::translate("PlaybackPanel", "▶ Play Next in Queue");
    play_button_->setText(play);
    play_button_->setAccessibleName(play);
    //: the sign ⏹ stays in front
    const QString stop = QCoreApplication::translate("PlaybackPanel", "⏹ Stop Playback");
    stop_button_->setText(stop);
    stop_button_->setAccessibleName(stop);
    // Once the session has told a text, it tells it again in the new language itself.
    if (!told_) {
        const QString idle = QCoreApplication::translate("PlaybackPanel", "Not playing");
        now_playing_->setText(idle);
        now_playing_->setAccessibleName(idle);
    }
}

void PlaybackPanel::show_now_playing(const QString& text) {
    told_ = true;
    now_playing_->setText(text);
    now_playing_->setAccessibleName(text);
}
