// SPDX-License-Identifier: GPL-3.0-or-later
#include "upward/queue_panel.h"

#include "upward/karaoke_player.h"
