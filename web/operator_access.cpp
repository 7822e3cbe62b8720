// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/operator_access.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "web/http_limits.h"

namespace {

// Checks operator PINs, keeps the sessions of logged-in operators and limits wrong guesses. A PIN
// is stored as one text holding the iterations, salt and derived key, so a check parses that text,
// derives again with the same parameters and compares. A login takes the lock twice: start_login
// prunes old failures, tests both limits and reserves a try, then finish_login runs the verifier
// unlocked and turns the try into a session or a recorded failure. Each reserved try must be ended
// once, by finish_login or abandon_login, or it goes on counting against the limits.
constexpr std::string_view HASH_SCHEME = "pbkdf2-sha256";
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t KEY_BYTES = 32;      // SHA-256's output
constexpr std::size_t SESSION_BYTES = 16;  // 128 bits
// Iterations a stored hash may name: enough to be a hash at all, few enough that a
// damaged settings file cannot stall each login for minutes.
constexpr unsigned long MIN_ITERATIONS = 1000;
constexpr unsigned long MAX_ITERATIONS = 10000000;

// Two lower-case digits for each byte, high half first: 0x3A becomes "3a". from_hex accepts just
// this lower-case form.
std::string to_hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 0xF];
    }
    return out;
}

// Inverse of to_hex: "3a" gives 3 << 4 | 10 = 58. An odd length or a character outside 0-9 and a-f
// gives nullopt, while an empty text gives an empty vector, which callers must rule out
// themselves.
std::optional<std::vector<unsigned char>> from_hex(std::string_view text) {
    if (text.size() % 2) return std::nullopt;
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::vector<unsigned char> out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = nibble(text[i]), low = nibble(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return out;
}

// The same digits, salt and iterations give the same key, which is what lets verify_operator_pin
// check a PIN without storing it. OpenSSL takes the sizes and iterations as int, so they must fit
// one.
std::array<unsigned char, KEY_BYTES> derive(std::string_view digits, const unsigned char* salt,
                                            std::size_t salt_size, unsigned long iterations) {
    std::array<unsigned char, KEY_BYTES> key{};
    if (PKCS5_PBKDF2_HMAC(digits.data(), static_cast<int>(digits.size()), salt,
                          static_cast<int>(salt_size), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(key.size()), key.data()) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return key;
}

void random_bytes(unsigned char* out, std::size_t size) {
    // A failure throws, so that a salt or session token is never made from the zeros the buffer
    // started with.
    if (RAND_bytes(out, static_cast<int>(size)) != 1) {
        throw std::runtime_error("no random bytes");
    }
}

// The hash text split at '$': scheme, iterations, salt, key.
std::vector<std::string_view> hash_fields(std::string_view hash) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto at = hash.find('$');
        // Without another '$', at is npos and substr takes all that is left, so the last field
        // needs no separator. Empty fields are kept: "a$$b" gives "a", "" and "b", and an empty
        // text gives one empty field.
        fields.push_back(hash.substr(0, at));
        if (at == std::string_view::npos) return fields;
        hash.remove_prefix(at + 1);
    }
}

}  // namespace

bool is_valid_operator_pin(std::string_view digits) {
    return digits.size() >= 4 && digits.size() <= 8 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> make_operator_pin_hash(std::string_view digits, unsigned iterations) {
    if (!is_valid_operator_pin(digits) || iterations < MIN_ITERATIONS) return std::nullopt;
    std::array<unsigned char, SALT_BYTES> salt{};
    random_bytes(salt.data(), salt.size());
    const auto key = derive(digits, salt.data(), salt.size(), iterations);
    return std::string(HASH_SCHEME) + "$" + std::to_string(iterations) + "$" +
           to_hex(salt.data(), salt.size()) + "$" + to_hex(key.data(), key.size());
}

namespace {

// The parts of a hash text, when it has the form make_operator_pin_hash writes.
struct HashParts {
    unsigned long iterations;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> key;
};

// Checks the whole form before returning anything, so callers may rely on a non-empty salt, a key
// of exactly KEY_BYTES and iterations within the limits.
std::optional<HashParts> parse_hash(std::string_view hash) {
    const auto fields = hash_fields(hash);
    if (fields.size() != 4 || fields[0] != HASH_SCHEME) return std::nullopt;
    const std::string_view count = fields[1];
    // Eight digits are enough for MAX_ITERATIONS, and with nothing but digits up to 99999999,
    // stoul below can neither throw nor overflow.
    if (count.empty() || count.size() > 8 ||
        !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const unsigned long iterations = std::stoul(std::string(count));
    auto salt = from_hex(fields[2]);
    auto key = from_hex(fields[3]);
    if (iterations < MIN_ITERATIONS || iterations > MAX_ITERATIONS || !salt || salt->empty() ||
        !key || key->size() != KEY_BYTES) {
        return std::nullopt;
    }
    return HashParts{iterations, std::move(*salt), std::move(*key)};
}

}  // namespace

bool is_operator_pin_hash(std::string_view hash) {
    return parse_hash(hash).has_value();
}

bool verify_operator_pin(std::string_view hash, std::string_view digits) {
    const auto parts = parse_hash(hash);
    // Malformed digits are turned away before the costly derivation.
    if (!parts || !is_valid_operator_pin(digits)) return false;
    const auto key = derive(digits, parts->salt.data(), parts->salt.size(), parts->iterations);
    return CRYPTO_memcmp(key.data(), parts->key.data(), KEY_BYTES) == 0;
}

OperatorAccess::OperatorAccess(Clock clock, Verifier verify)
    : clock_(std::move(clock)), verify_(std::move(verify)) {}

// Tries under way and recorded failures stay: finish_login or abandon_login still has to take
// those tries off the counts, and finish_login notices the changed hash.
void OperatorAccess::set_pin_hash(std::string hash) {
    std::lock_guard guard(lock_);
    pin_hash_ = std::move(hash);
    sessions_.clear();
}

void OperatorAccess::clear() {
    set_pin_hash({});
}

bool OperatorAccess::pin_set() const {
    std::lock_guard guard(lock_);
    return !pin_hash_.empty();
}

std::deque<OperatorAccess::TimePoint>& OperatorAccess::_recent(std::deque<TimePoint>& times,
                                                               TimePoint now) {
    // Times are appended in clock order, so the expired ones are all at the front and the loop can
    // stop at the first recent one. A failure exactly one window old no longer counts.
    while (!times.empty() && now - times.front() >= http_limits::OPERATOR_LOGIN_WINDOW) {
        times.pop_front();
    }
    return times;
}

void OperatorAccess::_forget_an_address(TimePoint now) {
    // Addresses with no failure in the window first; else the one failed least recently.
    // An address with a try under way keeps its place: its try ends in _end_try.
    auto oldest = failures_.end();
    for (auto it = failures_.begin(); it != failures_.end(); ++it) {
        // The empty test must come first, as back() needs an element. back() is the address's
        // latest failure, so if even that has left the window, none of them counts.
        if (it->second.empty() || now - it->second.back() >= http_limits::OPERATOR_LOGIN_WINDOW) {
            oldest = it;
            break;
        }
        // With latest failures at 10 s, 4 s and 7 s, all within the window, the address of 4 s is
        // dropped.
        if (oldest == failures_.end() || it->second.back() < oldest->second.back()) oldest = it;
    }
    if (oldest != failures_.end()) failures_.erase(oldest);
}

std::variant<OperatorAccess::Login, OperatorAccess::LoginTry> OperatorAccess::start_login(
    const std::string& address) {
    std::lock_guard guard(lock_);
    if (pin_hash_.empty()) return Login{LoginStatus::no_pin, {}, {}};
    const auto now = clock_();
    // Until a try counts again: the oldest failure leaving the window, or, when tries
    // under way fill the limit, a second (they end within one).
    const auto refused = [&](const std::deque<TimePoint>& failures, std::size_t tries,
                             std::size_t limit) -> std::optional<Login> {
        // Tries not yet decided count like failures: with a limit of 5, 3 failures and 2 tries
        // refuse the next login. As the failures alone are below the limit, the wait then stays at
        // one second.
        if (failures.size() + tries < limit) return std::nullopt;
        std::chrono::steady_clock::duration left = std::chrono::seconds(1);
        if (failures.size() >= limit) {
            left = failures.front() + http_limits::OPERATOR_LOGIN_WINDOW - now;
        }
        // Rounded up to whole seconds (RFC 7231 7.1.3: Retry-After in seconds).
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(left);
        return Login{LoginStatus::too_many_tries, {}, std::max(seconds, std::chrono::seconds(1))};
    };
    if (auto all = refused(_recent(all_failures_, now), all_tries_,
                           http_limits::MAX_OPERATOR_LOGIN_FAILURES_TOTAL)) {
        return *all;
    }
    static const std::deque<TimePoint> NONE;
    const auto it = failures_.find(address);
    // find and NONE keep an unknown address from gaining an entry merely by asking.
    const auto& times = it == failures_.end() ? NONE : _recent(it->second, now);
    const auto tries = tries_.find(address);
    if (auto mine = refused(times, tries == tries_.end() ? 0 : tries->second,
                            http_limits::MAX_OPERATOR_LOGIN_FAILURES)) {
        return *mine;
    }
    // Removes an entry that pruning has emptied. times refers into that entry, so it must not be
    // used after this.
    if (it != failures_.end() && times.empty()) failures_.erase(it);
    // Counted under the same lock as the limit checks, so two threads cannot both take the last
    // free place.
    ++tries_[address];
    ++all_tries_;
    // The try carries its own copy of the hash, so the verifier can read it without the lock.
    return LoginTry{address, pin_hash_};
}

void OperatorAccess::_end_try(const std::string& address) {
    // The entry goes when its count reaches zero, so tries_ holds just the addresses with a try
    // under way.
    if (const auto it = tries_.find(address); it != tries_.end() && --it->second == 0) {
        tries_.erase(it);
    }
    // Unsigned: ending one try twice could wrap this below zero to a huge count, and start_login
    // would then refuse every address.
    --all_tries_;
}

OperatorAccess::Login OperatorAccess::finish_login(const LoginTry& attempt,
                                                   std::string_view digits) {
    // The key derivation takes a while: without the lock, so that checks of sessions
    // on other threads do not wait for it.
    const bool right = verify_(attempt.hash, digits);
    std::lock_guard guard(lock_);
    _end_try(attempt.address);
    // Neither a session nor a failure comes of such a try. Setting the same PIN again through
    // make_operator_pin_hash counts as a change too, since its fresh salt alters the text.
    if (attempt.hash != pin_hash_) {
        return {LoginStatus::wrong_pin, {}, {}};  // the PIN changed meanwhile
    }
    const auto now = clock_();
    if (!right) {
        // Room is made only for an address not yet listed; one already there just gains another
        // time.
        if (!failures_.contains(attempt.address) &&
            failures_.size() >= http_limits::MAX_OPERATOR_LOGIN_ADDRESSES) {
            _forget_an_address(now);
        }
        _recent(failures_[attempt.address], now).push_back(now);
        _recent(all_failures_, now).push_back(now);
        return {LoginStatus::wrong_pin, {}, {}};
    }
    std::array<unsigned char, SESSION_BYTES> token{};
    random_bytes(token.data(), token.size());
    // At the limit the oldest login gives way, even if it was used more recently than others.
    if (sessions_.size() >= http_limits::MAX_OPERATOR_SESSIONS) sessions_.pop_front();
    sessions_.push_back({to_hex(token.data(), token.size()), now});
    return {LoginStatus::ok, sessions_.back().token, {}};
}

void OperatorAccess::abandon_login(const LoginTry& attempt) {
    std::lock_guard guard(lock_);
    _end_try(attempt.address);
}

OperatorAccess::Login OperatorAccess::login(const std::string& address, std::string_view digits) {
    auto started = start_login(address);
    if (const auto* refused = std::get_if<Login>(&started)) return *refused;
    return finish_login(std::get<LoginTry>(started), digits);
}

std::deque<OperatorAccess::Session>::iterator OperatorAccess::_session(std::string_view token) {
    // The length check keeps CRYPTO_memcmp within both texts, as stored tokens have exactly 2 * 16
    // = 32 characters. The iterator returned holds only while the caller keeps the lock.
    if (token.size() != 2 * SESSION_BYTES || pin_hash_.empty()) return sessions_.end();
    // Every session compared in constant time: the time taken tells nothing of a token.
    auto found = sessions_.end();
    for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
        if (CRYPTO_memcmp(it->token.data(), token.data(), token.size()) == 0) found = it;
    }
    return found;
}

bool OperatorAccess::has_session(std::string_view token) {
    std::lock_guard guard(lock_);
    const auto session = _session(token);
    if (session == sessions_.end()) return false;
    const auto now = clock_();
    // An idle session is removed when its token is next presented; until then it still takes a
    // place among the sessions.
    if (now - session->last_used >= http_limits::OPERATOR_SESSION_IDLE) {
        sessions_.erase(session);
        return false;
    }
    session->last_used = now;
    return true;
}

void OperatorAccess::logout(std::string_view token) {
    std::lock_guard guard(lock_);
    if (const auto session = _session(token); session != sessions_.end()) sessions_.erase(session);
}
