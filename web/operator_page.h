// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// The operator's page: one self-contained HTML document (style sheet and script inline)
/// that GET /operator serves unchanged, laid out for a phone first (390 CSS pixels wide).
/// Everything it does goes through POST /api/operator/... with the session cookie of a
/// login, and GET /api/search for "Add for a singer". Made at build time from
/// web/pages/operator.html and the files it names (web/pages/assemble_page.cmake).
extern const std::string_view OPERATOR_PAGE;
