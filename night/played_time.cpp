// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/played_time.h"

void PlayedTime::heard(double heard_ms) {
    if (heard_ms > counted_to_ms_) {
        // At tempo 80, 60000 ms of song add 60000 * 100 / 80 = 75000 ms.
        real_ms_ += (heard_ms - counted_to_ms_) * OWN_TEMPO / tempo_;
        counted_to_ms_ = heard_ms;
    }
}

void PlayedTime::set_tempo(double heard_ms, int tempo) {
    heard(heard_ms);
    // heard divides by tempo_, so it must stay above 0.
    if (tempo > 0) tempo_ = tempo;
}
