// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/utf8.h"

/// The name-value pairs of a query string decoded as HTML form data
/// (application/x-www-form-urlencoded): pairs separated by "&", "+" stands for a blank,
/// percent escapes are bytes of UTF-8 text. Pieces without "=" and pairs with an empty
/// value are dropped. Malformed UTF-8 becomes U+FFFD, as browsers decode form data.
std::vector<std::pair<std::string, std::string>> parse_form(std::string_view query);

/// The first value given for `name` in the query, or empty text when there is none.
std::string first_form_value(std::string_view query, std::string_view name);
