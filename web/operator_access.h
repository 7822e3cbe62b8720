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
#include <string_view>

/// Whether `digits` is an operator PIN: 4 to 8 ASCII digits.
bool is_valid_operator_pin(std::string_view digits);

/// A salted hash of an operator PIN, as kept in the settings:
/// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" (PBKDF2-HMAC-SHA256, RFC 8018, with a
/// fresh random 16-byte salt). Nothing when `digits` is not a valid PIN. `iterations`
/// (1000 at least) is for tests that log in often; the program keeps the default.
std::optional<std::string> make_operator_pin_hash(std::string_view digits,
                                                  unsigned iterations = 100000);

/// Whether `hash` has the form make_operator_pin_hash writes (scheme, iterations within the
/// accepted range, a salt and a 32-byte key in lower-case hex).
bool is_operator_pin_hash(std::string_view hash);

/// Whether `digits` is the PIN `hash` was made from, compared in constant time. False for
/// a hash text that is not of the form above.
bool verify_operator_pin(std::string_view hash, std::string_view digits);

/// Who may use the operator calls of the web API: the hash of the operator PIN, the
/// sessions of those who logged in with it, and the count of wrong PINs per client address.
/// Shared by the main thread (which sets the PIN) and the web server's thread (logins and
/// checks); every operation holds the lock for its whole duration.
class OperatorAccess {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// The cookie that carries a session.
    static constexpr std::string_view COOKIE_NAME = "lyrentis_operator";
    /// PBKDF2 iterations of a new hash.
    static constexpr unsigned HASH_ITERATIONS = 100000;  // make_operator_pin_hash's default

    enum class LoginStatus { ok, no_pin, wrong_pin, too_many_tries };
    struct Login {
        LoginStatus status;
        std::string session;                  ///< the new session's token (32 hex digits) when ok
        std::chrono::seconds retry_after{0};  ///< when too_many_tries: until a try counts again
    };

    /// `clock` tells the time for the window of wrong PINs; tests pass their own.
    explicit OperatorAccess(Clock clock = std::chrono::steady_clock::now);

    /// Sets the PIN by its hash (as make_operator_pin_hash writes it); an empty text means
    /// no PIN. Ends every session.
    void set_pin_hash(std::string hash);
    /// No PIN; ends every session.
    void clear();
    bool pin_set() const;

    /// A login from `address` with `digits`: a new session when they are the PIN.
    /// Counts wrong PINs per address; after MAX_OPERATOR_LOGIN_FAILURES within
    /// OPERATOR_LOGIN_WINDOW, every login from that address is refused until the oldest
    /// of them leaves the window.
    Login login(const std::string& address, std::string_view digits);
    /// Whether `token` is a live session (a PIN is set and the token came from login since).
    bool has_session(std::string_view token) const;

  private:
    /// Drops the failures of `address` older than the window; returns them.
    std::deque<std::chrono::steady_clock::time_point>& _failures(
        const std::string& address, std::chrono::steady_clock::time_point now);
    void _forget_an_address();

    Clock clock_;
    mutable std::mutex lock_;
    std::string pin_hash_;              // guarded by lock_; empty: no PIN
    std::deque<std::string> sessions_;  // guarded by lock_; oldest first
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>, std::less<>>
        failures_;  // guarded by lock_; per address, oldest first
};
