// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// The singer page: one self-contained HTML document (style sheet and script inline) that
/// GET / serves unchanged. Everything it does goes through the JSON API.
extern const std::string_view SINGER_PAGE;
