// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// The singer page: one self-contained HTML document (style sheet and script inline) that
/// GET / serves unchanged. Everything it does goes through the JSON API. Made at build time
/// from web/pages/singer.html and the files it names (web/pages/assemble_page.cmake).
extern const std::string_view SINGER_PAGE;
