// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tempo range lives beside the track library, where the night's rules (a track's own
// tempo, the start order) and the web server's checks reach it as the players do.
#include "library/tempo_range.h"
