// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics_delay_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "display_clock.h"

// Appends a labelled spin box to the given layout and passes each new value to the callback.
LyricsDelayPanel::LyricsDelayPanel(QVBoxLayout* layout, int ms, std::function<void(int)> changed)
    : changed_(std::move(changed)) {
    layout->addSpacing(5);
    // "Lyrics delay [0] ms"
    delay_spin = new QSpinBox;
    // The range comes before the value, which would otherwise be clamped to the spin box's default
    // 0 to 99: 250 would become 99.
    delay_spin->setRange(static_cast<int>(LYRICS_DELAY_MIN.count()),
                         static_cast<int>(LYRICS_DELAY_MAX.count()));
    delay_spin->setSingleStep(10);
    delay_spin->setValue(ms);
    delay_spin->setAccessibleName("Lyrics delay in milliseconds");
    auto* label = new QLabel("Lyrics delay");
    label->setBuddy(delay_spin);

    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(label);
    row->addWidget(delay_spin);
    row->addWidget(new QLabel("ms"));
    row->addStretch(1);
    layout->addLayout(row);

    // Connected after setValue(), so showing the initial value does not call the callback.
    QObject::connect(delay_spin, &QSpinBox::valueChanged, delay_spin, [this](int value) {
        if (changed_) changed_(value);
    });
}
