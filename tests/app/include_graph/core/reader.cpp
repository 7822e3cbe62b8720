// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader.h"

#include <QtWidgets/QWidget>
#include <string>

#include "../upward/queue_panel.h"
#include "karaoke_player.h"
