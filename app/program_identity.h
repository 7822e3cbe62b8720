// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Who the program is, for every part of the desktop shell that names it.
namespace program_identity {

inline constexpr const char* VERSION = "1.0.17";
/// The one DNS label under which the web server is announced and addressed.
inline constexpr const char* HOST_LABEL = "lyrentis";

}  // namespace program_identity
