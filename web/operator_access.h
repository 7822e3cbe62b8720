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
#include <variant>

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
/// sessions of those who logged in with it, and the count of wrong PINs, per client address
/// and for all addresses together. Shared by the main thread (which sets the PIN), the web
/// server's thread (the quick half of a login, checks of sessions) and the thread that
/// checks PINs (the slow half); every operation holds the lock only for bookkeeping, never
/// while a PIN is derived.
class OperatorAccess {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    /// Whether `digits` is the PIN `hash` was made from (verify_operator_pin; tests pass
    /// their own).
    using Verifier = std::function<bool(std::string_view hash, std::string_view digits)>;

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
    /// A login that passed the limits and waits for its PIN to be checked. Until then it
    /// counts against the limits as a wrong PIN would, so that tries sent all at once cannot
    /// pass them while none is decided.
    struct LoginTry {
        std::string address;
        std::string hash;  ///< the PIN's hash when the try began
    };

    /// `clock` tells the time for the window of wrong PINs and the sessions' idle time;
    /// tests pass their own, and a verifier they can hold up.
    explicit OperatorAccess(Clock clock = std::chrono::steady_clock::now,
                            Verifier verify = verify_operator_pin);

    /// Sets the PIN by its hash (as make_operator_pin_hash writes it); an empty text means
    /// no PIN. Ends every session.
    void set_pin_hash(std::string hash);
    /// No PIN; ends every session.
    void clear();
    bool pin_set() const;

    /// The quick first half of a login from `address`: refused at once when no PIN is set
    /// or when too many wrong PINs were sent within OPERATOR_LOGIN_WINDOW, from this address
    /// (MAX_OPERATOR_LOGIN_FAILURES) or from all addresses together
    /// (MAX_OPERATOR_LOGIN_FAILURES_TOTAL); else the try, to be handed to finish_login.
    std::variant<Login, LoginTry> start_login(const std::string& address);
    /// The slow second half: derives the key of `digits` (tens of milliseconds, without
    /// the lock) and ends the try: a new session when they are the PIN, else a wrong PIN
    /// counted. Called exactly once for each try start_login gave, on any thread.
    Login finish_login(const LoginTry& attempt, std::string_view digits);
    /// Ends a try start_login gave without checking it (the server stopped before it came
    /// to be checked); it counts as nothing.
    void abandon_login(const LoginTry& attempt);
    /// Both halves at once.
    Login login(const std::string& address, std::string_view digits);

    /// Whether `token` is a live session: a PIN is set, the token came from a login since,
    /// it was not logged out and was last used less than OPERATOR_SESSION_IDLE ago. A live
    /// session counts as used now.
    bool has_session(std::string_view token);
    /// Ends the session `token`, if it is one.
    void logout(std::string_view token);

  private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Session {
        std::string token;
        TimePoint last_used;
    };
    /// Drops the failures older than the window from `times`; returns them.
    static std::deque<TimePoint>& _recent(std::deque<TimePoint>& times, TimePoint now);
    void _forget_an_address(TimePoint now);
    /// Ends the try of `address` begun by start_login.
    void _end_try(const std::string& address);
    /// The session `token`, or sessions_.end().
    std::deque<Session>::iterator _session(std::string_view token);

    Clock clock_;
    Verifier verify_;
    mutable std::mutex lock_;
    std::string pin_hash_;          // guarded by lock_; empty: no PIN
    std::deque<Session> sessions_;  // guarded by lock_; oldest login first
    std::map<std::string, std::deque<TimePoint>, std::less<>>
        failures_;                        // guarded by lock_; per address, oldest first
    std::deque<TimePoint> all_failures_;  // guarded by lock_; from every address, oldest first
    std::map<std::string, std::size_t, std::less<>>
        tries_;                  // guarded by lock_; tries begun and not finished, per address
    std::size_t all_tries_ = 0;  // guarded by lock_; the same, for all addresses
};
