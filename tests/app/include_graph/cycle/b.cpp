// SPDX-License-Identifier: GPL-3.0-or-later
#include "b.h"

#include "a.h"
