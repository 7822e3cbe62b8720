// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

/// Who the program is, for every part of the desktop shell that names it.
namespace program_identity {

inline constexpr const char* VERSION = "1.0.17";
/// The one DNS label under which the web server is announced and addressed.
inline constexpr const char* HOST_LABEL = "lyrentis";

/// "http://" + HOST_LABEL + ".local": the server block's address field's initial text.
inline std::string default_server_address() {
    return std::string("http://") + HOST_LABEL + ".local";
}

}  // namespace program_identity
