// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// The text by which two queue entries count as the same singer: the name without the
/// blanks around it (the white space a browser's String.prototype.trim removes) and
/// lower-cased as lower_utf8 does, so "Ann", " ann " and "ANN" are one singer. The page
/// applies the same rule in its script to find the singer's own entries.
std::string singer_key(std::string_view user_name);
