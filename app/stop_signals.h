// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>
#include <memory>

/// SIGTERM and SIGINT end the program as closing the main window does, so the session file
/// is deleted: the handler only writes a byte to a pipe, and the event loop, woken by it,
/// quits (nothing else is safe in a signal handler). One at a time, on the main thread.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    static inline int write_end_ = -1;  // read by the signal handler
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};
