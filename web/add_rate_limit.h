// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

/// How many songs one phone may add within a minute, so that one guest cannot fill the
/// queue for everyone: adds are counted per client address and per device token, and an
/// add is refused while either has reached the limit within the last ADD_WINDOW. Only the
/// adds that were queued count. Shared by the main thread (which sets the limit) and the
/// web server's thread.
class AddRateLimit {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    /// The window over which adds are counted.
    static constexpr std::chrono::seconds ADD_WINDOW{60};
    /// Addresses and tokens remembered at once; past this the one that added least
    /// recently is forgotten, so that a flood of addresses cannot grow memory.
    static constexpr std::size_t MAX_KEYS = 4096;

    /// `clock` tells the time; tests pass their own. No limit until one is set.
    explicit AddRateLimit(Clock clock = std::chrono::steady_clock::now);

    /// At most `per_minute` adds per address and per token within ADD_WINDOW; 0: no limit.
    void set_limit(unsigned per_minute);
    unsigned limit() const;
    /// Nothing when an add from `address` with `token` (empty: none) may go ahead now;
    /// else the whole seconds until it may (at least 1).
    std::optional<std::chrono::seconds> refusal(const std::string& address,
                                                const std::string& token);
    /// Counts an add from `address` with `token` that was queued.
    void count(const std::string& address, const std::string& token);

  private:
    using TimePoint = std::chrono::steady_clock::time_point;
    /// The adds of `key` within the window, oldest first; pruned.
    std::deque<TimePoint>* _recent(const std::string& key, TimePoint now);
    void _forget_a_key(TimePoint now);

    Clock clock_;
    mutable std::mutex lock_;
    unsigned limit_ = 0;                                              // guarded by lock_
    std::map<std::string, std::deque<TimePoint>, std::less<>> adds_;  // guarded by lock_
};
