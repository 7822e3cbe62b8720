// SPDX-License-Identifier: GPL-3.0-or-later
// A loudness measurement's result, shared by the measuring (the media module) and its
// users (the gain, the cache).
#pragma once

/// What EBU R128 says of one piece of audio, as measured by libebur128.
struct Loudness {
    /// Integrated loudness in LUFS (ITU-R BS.1770 with the R128 gates); SILENT_LUFS when no
    /// block passes the absolute gate (silence).
    double integrated_lufs = 0;
    /// Highest true peak of any channel in dBTP (4x oversampled, ITU-R BS.1770 annex 2).
    double true_peak_dbtp = 0;

    bool operator==(const Loudness&) const = default;
};

/// The integrated loudness written for audio without a block above R128's absolute gate
/// (-70 LUFS): silence, which no gain evens out.
inline constexpr double SILENT_LUFS = -200.0;

/// R128's absolute gate: below it, nothing counts as programme.
inline constexpr double ABSOLUTE_GATE_LUFS = -70.0;
