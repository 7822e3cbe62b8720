// SPDX-License-Identifier: GPL-3.0-or-later
// The operator PIN's hash and the operator sessions, on a clock the test moves.
#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "web/http_limits.h"
#include "web/operator_access.h"

namespace {

using namespace std::chrono_literals;
using Status = OperatorAccess::LoginStatus;

TEST(OperatorPin, HashesOnlyFourToEightDigitsAndVerifiesThem) {
    for (const char* bad : {"", "123", "123456789", "12a4", "12 34", "１２３４", "-1234"}) {
        EXPECT_FALSE(make_operator_pin_hash(bad)) << bad;
    }
    const auto hash = make_operator_pin_hash("0042");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->find("0042"), std::string::npos);
    EXPECT_TRUE(hash->starts_with("pbkdf2-sha256$100000$")) << *hash;
    EXPECT_TRUE(verify_operator_pin(*hash, "0042"));
    for (const char* wrong : {"042", "00420", "0043", "", "00４2"}) {
        EXPECT_FALSE(verify_operator_pin(*hash, wrong)) << wrong;
    }
    // A fresh salt each time: the same PIN never gives the same text.
    const auto again = make_operator_pin_hash("0042");
    ASSERT_TRUE(again);
    EXPECT_NE(*hash, *again);
    EXPECT_TRUE(verify_operator_pin(*again, "0042"));
    EXPECT_TRUE(verify_operator_pin(*make_operator_pin_hash("12345678"), "12345678"));
}

TEST(OperatorPin, MalformedHashTextsMatchNothing) {
    const std::string hash = *make_operator_pin_hash("1234");
    const auto at = [&](int n) {  // position of the n-th '$'
        std::size_t p = std::string::npos;
        for (int i = 0; i <= n; ++i) p = hash.find('$', p + 1);
        return p;
    };
    const std::string salt_and_key = hash.substr(at(1));
    for (const std::string& bad : std::vector<std::string>{
             std::string(), "1234", "scrypt" + hash.substr(at(0)),
             "pbkdf2-sha256$999" + salt_and_key,       // too few iterations
             "pbkdf2-sha256$99999999" + salt_and_key,  // too many
             "pbkdf2-sha256$-100000" + salt_and_key,
             hash.substr(0, hash.size() - 2),  // key cut short
             hash + "$", hash.substr(0, at(2)) + "$" + hash.substr(at(2) + 1, 63) + "G",  // not hex
         }) {
        EXPECT_FALSE(verify_operator_pin(bad, "1234")) << bad;
        EXPECT_FALSE(is_operator_pin_hash(bad)) << bad;  // the settings file's check
    }
    EXPECT_TRUE(is_operator_pin_hash(hash));
}

struct TestClock {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    OperatorAccess::Clock function() {
        return [this] { return now; };
    }
};

class Access : public ::testing::Test {
  protected:
    // Few iterations: these tests log in often, and the hash's strength is not tested here.
    Access() { access_.set_pin_hash(*make_operator_pin_hash("2468", 1000)); }
    TestClock clock_;
    OperatorAccess access_{clock_.function()};
};

TEST_F(Access, LoginGivesADistinct128BitSessionThatAPinChangeEnds) {
    EXPECT_TRUE(access_.pin_set());
    const auto first = access_.login("10.0.0.2", "2468");
    const auto second = access_.login("10.0.0.3", "2468");
    ASSERT_EQ(first.status, Status::ok);
    ASSERT_EQ(second.status, Status::ok);
    EXPECT_EQ(first.session.size(), 32u);
    EXPECT_EQ(first.session.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first.session, second.session);
    EXPECT_TRUE(access_.has_session(first.session));
    EXPECT_TRUE(access_.has_session(second.session));
    std::string altered = first.session;
    altered[5] = altered[5] == 'a' ? 'b' : 'a';
    for (const std::string& bad :
         {std::string(), altered, first.session + "0", first.session.substr(1)}) {
        EXPECT_FALSE(access_.has_session(bad)) << bad;
    }

    access_.set_pin_hash(*make_operator_pin_hash("2468", 1000));  // the same digits again
    EXPECT_FALSE(access_.has_session(first.session));
    EXPECT_FALSE(access_.has_session(second.session));
    const auto third = access_.login("10.0.0.2", "2468");
    ASSERT_EQ(third.status, Status::ok);
    access_.clear();
    EXPECT_FALSE(access_.pin_set());
    EXPECT_FALSE(access_.has_session(third.session));
    EXPECT_EQ(access_.login("10.0.0.2", "2468").status, Status::no_pin);
}

TEST_F(Access, FiveWrongPinsInAMinuteBlockThatAddressUntilTheOldestLeavesTheWindow) {
    // Wrong PINs at 0, 10, 20, 30 and 40 s: each counted, none blocked yet.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(access_.login("10.0.0.9", "0000").status, Status::wrong_pin) << i;
        if (i < 4) clock_.now += 10s;
    }
    // Now even the right PIN is refused, until the first failure is 60 s old.
    auto login = access_.login("10.0.0.9", "2468");
    EXPECT_EQ(login.status, Status::too_many_tries);
    EXPECT_EQ(login.retry_after, 20s);
    clock_.now += 19s + 500ms;
    login = access_.login("10.0.0.9", "2468");
    EXPECT_EQ(login.status, Status::too_many_tries);
    EXPECT_EQ(login.retry_after, 1s);  // half a second, rounded up
    // Another address is not held up meanwhile.
    EXPECT_EQ(access_.login("10.0.0.10", "2468").status, Status::ok);

    clock_.now += 500ms;  // the failure at 0 s is 60 s old: four remain in the window
    EXPECT_EQ(access_.login("10.0.0.9", "1111").status, Status::wrong_pin);
    login = access_.login("10.0.0.9", "2468");  // five again, the oldest at 10 s
    EXPECT_EQ(login.status, Status::too_many_tries);
    EXPECT_EQ(login.retry_after, 10s);
    clock_.now += 10s;
    EXPECT_EQ(access_.login("10.0.0.9", "2468").status, Status::ok);
}

// Tries from many addresses count together; a try counts from when it starts, so tries
// sent all at once cannot pass the limits before any of them is decided.
TEST_F(Access, TenWrongPinsFromAllAddressesBlockEveryLoginUntilTheOldestLeaves) {
    std::vector<OperatorAccess::LoginTry> under_way;
    for (int i = 0; i < 10; ++i) {
        auto started = access_.start_login("10.0.1." + std::to_string(i));
        ASSERT_TRUE(std::holds_alternative<OperatorAccess::LoginTry>(started)) << i;
        under_way.push_back(std::get<OperatorAccess::LoginTry>(started));
    }
    auto refused = access_.start_login("10.0.2.1");
    ASSERT_TRUE(std::holds_alternative<OperatorAccess::Login>(refused));
    EXPECT_EQ(std::get<OperatorAccess::Login>(refused).status, Status::too_many_tries);
    EXPECT_EQ(std::get<OperatorAccess::Login>(refused).retry_after, 1s);
    // An abandoned try counts as nothing; a wrong one counts for a minute.
    access_.abandon_login(under_way.back());
    under_way.pop_back();
    for (const auto& attempt : under_way) {
        EXPECT_EQ(access_.finish_login(attempt, "0000").status, Status::wrong_pin);
        clock_.now += 1s;
    }
    EXPECT_EQ(access_.login("10.0.2.1", "0000").status, Status::wrong_pin);  // the tenth
    const auto login = access_.login("10.0.2.2", "2468");
    EXPECT_EQ(login.status, Status::too_many_tries);
    EXPECT_EQ(login.retry_after, 51s);  // the first failure was 9 s ago
    clock_.now += 51s;
    EXPECT_EQ(access_.login("10.0.2.2", "2468").status, Status::ok);
}

TEST_F(Access, LogoutAndIdleTimeEndASession) {
    const auto first = access_.login("10.0.0.2", "2468").session;
    const auto second = access_.login("10.0.0.3", "2468").session;
    access_.logout(first);
    access_.logout("not a session");
    EXPECT_FALSE(access_.has_session(first));
    EXPECT_TRUE(access_.has_session(second));
    clock_.now += http_limits::OPERATOR_SESSION_IDLE - 1s;
    EXPECT_TRUE(access_.has_session(second));  // used: twelve more hours from now
    clock_.now += http_limits::OPERATOR_SESSION_IDLE - 1s;
    EXPECT_TRUE(access_.has_session(second));
    clock_.now += http_limits::OPERATOR_SESSION_IDLE;
    EXPECT_FALSE(access_.has_session(second));
    clock_.now -= http_limits::OPERATOR_SESSION_IDLE;  // gone for good, not just expired
    EXPECT_FALSE(access_.has_session(second));
}

TEST_F(Access, SessionsAreBoundedOldestFirst) {
    std::vector<std::string> sessions;
    for (std::size_t i = 0; i <= http_limits::MAX_OPERATOR_SESSIONS; ++i) {
        const auto login = access_.login("10.0.0.2", "2468");
        ASSERT_EQ(login.status, Status::ok);
        sessions.push_back(login.session);
    }
    EXPECT_EQ(std::set<std::string>(sessions.begin(), sessions.end()).size(), sessions.size());
    EXPECT_FALSE(access_.has_session(sessions.front()));
    EXPECT_TRUE(access_.has_session(sessions[1]));
    EXPECT_TRUE(access_.has_session(sessions.back()));
}

}  // namespace
