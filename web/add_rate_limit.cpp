// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/add_rate_limit.h"

#include <algorithm>
#include <vector>

namespace {

// Addresses and tokens share one map; a prefix keeps an address from meeting a token.
std::vector<std::string> keys_of(const std::string& address, const std::string& token) {
    // The address always gives a key, the token only when there is one; otherwise all guests
    // without a token would share a single count.
    std::vector<std::string> keys{"address " + address};
    if (!token.empty()) keys.push_back("token " + token);
    return keys;
}

}  // namespace

AddRateLimit::AddRateLimit(Clock clock) : clock_(std::move(clock)) {}

void AddRateLimit::set_limit(unsigned per_minute) {
    std::lock_guard guard(lock_);
    limit_ = per_minute;
}

unsigned AddRateLimit::limit() const {
    std::lock_guard guard(lock_);
    return limit_;
}

// The caller must hold lock_. Null means no add within the window, and then the map has no entry
// for the key either, since one that runs empty is erased here.
std::deque<AddRateLimit::TimePoint>* AddRateLimit::_recent(const std::string& key, TimePoint now) {
    const auto it = adds_.find(key);
    if (it == adds_.end()) return nullptr;
    auto& times = it->second;
    while (!times.empty() && now - times.front() >= ADD_WINDOW) times.pop_front();
    if (times.empty()) {
        adds_.erase(it);
        return nullptr;
    }
    return &times;
}

std::optional<std::chrono::seconds> AddRateLimit::refusal(const std::string& address,
                                                          const std::string& token) {
    std::lock_guard guard(lock_);
    if (limit_ == 0) return std::nullopt;
    const auto now = clock_();
    std::optional<std::chrono::seconds> wait;
    for (const auto& key : keys_of(address, token)) {
        const auto* times = _recent(key, now);
        // With limit 3 and adds at 0, 10 and 20 s, a request at 25 s looks at index 0 and waits 0
        // + 60 - 25 = 35 s. If the limit has since dropped to 2, index 1 counts and the wait is 45
        // s.
        if (!times || times->size() < limit_) continue;
        // Until enough of them have left the window for one more, rounded up to whole
        // seconds (RFC 9110 10.2.3: Retry-After in seconds).
        const auto left = (*times)[times->size() - limit_] + ADD_WINDOW - now;
        const auto seconds =
            std::max(std::chrono::ceil<std::chrono::seconds>(left), std::chrono::seconds(1));
        // Both keys must be below the limit, so the longer wait is the answer.
        wait = std::max(wait.value_or(seconds), seconds);
    }
    return wait;
}

void AddRateLimit::_forget_a_key(TimePoint now) {
    auto oldest = adds_.end();
    for (auto it = adds_.begin(); it != adds_.end(); ++it) {
        // A key whose latest add has left the window no longer affects any decision, so the first
        // one found ends the search.
        if (it->second.empty() || now - it->second.back() >= ADD_WINDOW) {
            oldest = it;
            break;
        }
        if (oldest == adds_.end() || it->second.back() < oldest->second.back()) oldest = it;
    }
    if (oldest != adds_.end()) adds_.erase(oldest);
}

void AddRateLimit::count(const std::string& address, const std::string& token) {
    std::lock_guard guard(lock_);
    // Adds made while there is no limit leave no trace, so they do not count once one is set.
    if (limit_ == 0) return;
    const auto now = clock_();
    for (const auto& key : keys_of(address, token)) {
        auto* times = _recent(key, now);
        if (!times) {
            // Making room before the insertion keeps the map within MAX_KEYS, and the new key
            // cannot be the one forgotten.
            if (adds_.size() >= MAX_KEYS) _forget_a_key(now);
            times = &adds_[key];
        }
        times->push_back(now);
        // No more than the limit is ever needed to decide.
        while (times->size() > limit_) times->pop_front();
    }
}
