// SPDX-License-Identifier: GPL-3.0-or-later
#include "queue_panel.h"

#include "karaoke_player.h"
