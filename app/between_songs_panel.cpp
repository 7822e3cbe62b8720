// SPDX-License-Identifier: GPL-3.0-or-later
#include "between_songs_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "playback_session.h"
#include "ui_style.h"

// Shows one number, the seconds to wait or 0 for off, as a check box and a spin box, and reports
// each change of either through the callback. The widgets go into the caller's layout, while the
// handlers capture this panel, so it has to stay alive as long as they can emit signals.
BetweenSongsPanel::BetweenSongsPanel(QVBoxLayout* layout, int seconds,
                                     std::function<void(int)> changed)
    : changed_(std::move(changed)) {
    layout->addSpacing(10);
    layout->addWidget(ui::separator());
    layout->addSpacing(10);
    layout->addWidget(ui::label("Between Songs:", ui::arial(11, true)), 0, Qt::AlignLeft);
    layout->addSpacing(5);

    // One sentence across three widgets: "Start the next song by itself after [15] seconds".
    auto_advance_check = new QCheckBox("Start the next song by itself after");
    auto_advance_spin = new QSpinBox;
    auto_advance_spin->setRange(PlaybackSession::MIN_AUTO_ADVANCE_SECONDS,
                                PlaybackSession::MAX_AUTO_ADVANCE_SECONDS);
    // 0 means off, yet the spin box still needs a number to offer once the box is ticked. The
    // range is set first because a spin box clamps its value to the range in force.
    auto_advance_spin->setValue(seconds > 0 ? seconds
                                            : PlaybackSession::DEFAULT_AUTO_ADVANCE_SECONDS);
    auto_advance_spin->setAccessibleName("Seconds before the next song starts");
    auto_advance_check->setChecked(seconds > 0);
    auto_advance_spin->setEnabled(seconds > 0);

    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(auto_advance_check);
    row->addWidget(auto_advance_spin);
    row->addWidget(new QLabel("seconds"));
    row->addStretch(1);
    layout->addLayout(row);

    // Connected after the starting values are set, so building the panel does not call the
    // callback.
    QObject::connect(auto_advance_check, &QCheckBox::toggled, auto_advance_check, [this](bool on) {
        auto_advance_spin->setEnabled(on);
        _changed();
    });
    QObject::connect(auto_advance_spin, &QSpinBox::valueChanged, auto_advance_spin,
                     [this] { _changed(); });
    auto_advance_check->setAccessibleName(
        QString("Start the next song by itself after %1 seconds").arg(auto_advance_spin->value()));
}

int BetweenSongsPanel::seconds() const {
    // Unticking keeps the number in the spin box, so ticking again brings it back.
    return auto_advance_check->isChecked() ? auto_advance_spin->value() : 0;
}

void BetweenSongsPanel::_changed() {
    auto_advance_check->setAccessibleName(
        QString("Start the next song by itself after %1 seconds").arg(auto_advance_spin->value()));
    // Reports 0 when the box was just unticked; an empty callback is skipped, since calling one
    // would throw.
    if (changed_) changed_(seconds());
}
