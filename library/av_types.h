// SPDX-License-Identifier: GPL-3.0-or-later
// The types that cross into the media module (av_media.h): where its bytes come from and
// what a loudness measurement gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "library/loudness.h"

/// Reads up to `size` bytes into `into`; fewer only at the end of the stream; 0 at its end.
using AvReadFn = std::function<std::size_t(char* into, std::size_t size)>;

/// Compressed bytes for the loudness measurement, read front to back, perhaps with seeks.
class AvSource {
  public:
    virtual ~AvSource() = default;
    /// Up to `size` bytes; 0 at the end; negative on an error.
    virtual int read(std::uint8_t* buffer, int size) = 0;
    /// Moves as lseek does (SEEK_SET, SEEK_CUR, SEEK_END); the new offset, negative when
    /// it cannot.
    virtual std::int64_t seek(std::int64_t /*offset*/, int /*whence*/) { return -1; }
    /// Bytes in all; negative when not known.
    virtual std::int64_t size() { return -1; }
    virtual bool seekable() const { return false; }
};
