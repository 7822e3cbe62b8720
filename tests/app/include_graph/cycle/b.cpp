// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycle/b.h"

#include "cycle/a.h"
