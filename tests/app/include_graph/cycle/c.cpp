// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycle/c.h"

#include "cycle/a.h"
