// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

/// The singer page's texts in one language: the JSON catalogue web/pages/lang/TAG.json,
/// byte for byte, as GET /lang/TAG.json serves it; nullopt for a tag with no catalogue.
/// The tag is matched exactly ("pt-BR", not "pt-br"): the page asks for the names it knows.
/// Made at build time from the files (web/pages/embed_catalogues.cmake).
std::optional<std::string_view> page_catalogue(std::string_view tag);
