// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

/// The pages' texts in one language, the singer page's and the operator page's: the JSON
/// catalogue web/pages/lang/TAG.json, byte for byte, as GET /lang/TAG.json serves it;
/// nullopt for a tag with no catalogue. The tag is matched exactly ("pt-BR", not "pt-br"):
/// the pages ask for the names they know.
/// Made at build time from the files (web/pages/embed_catalogues.cmake).
std::optional<std::string_view> page_catalogue(std::string_view tag);
