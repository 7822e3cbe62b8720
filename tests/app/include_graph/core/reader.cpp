// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reader.h"

#include <QtWidgets/QWidget>
#include <string>

#include "cycle/b.h"
#include "karaoke_player.h"
#include "upward/queue_panel.h"
