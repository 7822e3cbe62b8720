// SPDX-License-Identifier: GPL-3.0-or-later
#include "c.h"

#include "a.h"
