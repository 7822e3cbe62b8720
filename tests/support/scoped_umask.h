// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

/// Sets the process's umask for one scope, then puts the old one back. The umask is the
/// whole process's: only for tests that run alone in theirs (CTest runs each by itself).
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    const mode_t old_;
};
