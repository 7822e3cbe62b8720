// SPDX-License-Identifier: GPL-3.0-or-later
// GET /api/show: the song on stage and when each queued song starts, as exact JSON bytes;
// durations measured off the request path; the rotation order as the API shows it.
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "library/karaoke_library.h"
#include "library/track_durations.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "night/song_history.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"
#include "web_test_support.h"

namespace {

using namespace std::chrono_literals;

// A request as the reader hands it over: a body, when given, is declared as JSON.
HttpRequest request(std::string method, std::string target,
                    std::optional<std::string> body = std::nullopt) {
    HttpRequest r;
    r.method = std::move(method);
    r.target = std::move(target);
    if (body) r.content_type = "application/json";
    r.body = std::move(body);
    return r;
}
using std::chrono::milliseconds;

const std::string ID1(32, '1'), ID2(32, '2'), ID3(32, '3');

const std::string T1 =
    R"({"id": ")" + ID1 +
    R"(", "filename": "Love Song.zip", "path": "/.", "fullPath": "/music/Love Song.zip", "type": "mp3+g", "size": 100, "name": "Love Song", "artist": "", "title": "", "disc": ""})";
const std::string T2 =
    R"({"id": ")" + ID2 +
    R"(", "filename": "\u00e9t\u00e9.cdg", "path": "/.", "fullPath": "/music/\u00e9t\u00e9.cdg", "type": "mp3+g", "size": 3, "name": "\u00e9t\u00e9", "artist": "", "title": "", "disc": ""})";
const std::string T3 =
    R"({"id": ")" + ID3 +
    R"(", "filename": "Best.zip", "path": "/.", "fullPath": "/music/Best.zip", "type": "mp3+g", "size": 0, "name": "Best", "artist": "", "title": "", "disc": ""})";

std::string entry(const std::string& track, const std::string& user, int starts_in) {
    return R"({"track": )" + track + R"(, "user": ")" + user + R"(", "startsInSeconds": )" +
           std::to_string(starts_in) + "}";
}
std::string now(const std::string& track, const std::string& user, int elapsed, int duration) {
    return R"({"track": )" + track + R"(, "user": ")" + user + R"(", "elapsedSeconds": )" +
           std::to_string(elapsed) + R"(, "durationSeconds": )" + std::to_string(duration) + "}";
}
std::string show(const std::string& now_playing, const std::vector<std::string>& entries) {
    std::string queue;
    for (const auto& e : entries) queue += (queue.empty() ? "" : ", ") + e;
    return R"({"nowPlaying": )" + now_playing + R"(, "queue": [)" + queue + "]}";
}

class ShowApi : public ::testing::Test {
  protected:
    ShowApi() {
        web_test::write_library(dir_.path(),
                                {web_test::make_track(ID1, "Love Song.zip", "/.", 100),
                                 web_test::make_track(ID2, "\xC3\xA9t\xC3\xA9.cdg", "/.", 3),
                                 web_test::make_track(ID3, "Best.zip", "/.", 0)});
        library_.load();
    }

    HttpReply get_show() const { return handler_.handle(request("GET", "/api/show")); }
    std::string show_body() const {
        const auto reply = get_show();
        EXPECT_EQ(reply.status, 200u);
        EXPECT_EQ(reply.content_type, "application/json");
        return reply.body;
    }
    HttpReply add(const std::string& id, const std::string& user) {
        const std::string body = R"({"trackId": ")" + id + R"(", "userName": ")" + user + "\"}";
        return handler_.handle(request("POST", "/api/queue/add", body));
    }
    TrackPtr track(const std::string& id) const { return library_.get_by_id(id); }
    int measured(const std::string& id) {
        std::lock_guard guard(measured_lock_);
        return measured_[id];
    }

    TempDir dir_;
    KaraokeLibrary library_{dir_.path()};
    KaraokeQueue queue_;
    double heard_ms_ = 0;  // the song clock of the song on stage
    NowPlaying now_playing_;
    std::mutex measured_lock_;
    std::map<std::string, int> measured_;  // guarded by measured_lock_: times measured, by id
    // Love Song plays 200.9 s, été 95.5 s; Best cannot be measured.
    TrackDurations durations_{[this](const Track& t) -> std::optional<milliseconds> {
        std::lock_guard guard(measured_lock_);
        ++measured_[std::string(t.id())];
        if (t.id() == ID1) return 200900ms;
        if (t.id() == ID2) return 95500ms;
        return std::nullopt;
    }};
    KaraokeHTTPHandler handler_{library_, queue_, {&durations_, &now_playing_}};
};

TEST_F(ShowApi, EstimatesCountTheSongOnStageAndAChangeOverPerSong) {
    EXPECT_EQ(show_body(), show("null", {}));

    ASSERT_EQ(add(ID1, "Ann").body, R"({"status": "ok"})");
    ASSERT_EQ(add(ID3, "Bob").body, R"({"status": "ok"})");
    ASSERT_EQ(add(ID2, "\xC3\x89va <3").body, R"({"status": "ok"})");
    ASSERT_EQ(add(ID1, "Cy").body, R"({"status": "ok"})");
    ASSERT_TRUE(durations_.wait_idle(10s));
    // Nothing on stage: the first entry is next; each song adds its length and 30 s.
    // Best's length is unknown and counts as 240 s. Seconds are summed before rounding down.
    EXPECT_EQ(show_body(), show("null", {entry(T1, "Ann", 0), entry(T3, "Bob", 230),
                                         entry(T2, "\\u00c9va <3", 500), entry(T1, "Cy", 626)}));

    // Ann's song is taken and plays: what is left of it, then a change-over.
    now_playing_.start(*queue_.get_next(), [this] { return heard_ms_; });
    heard_ms_ += 50400;
    EXPECT_EQ(show_body(),
              show(now(T1, "Ann", 50, 200),
                   {entry(T3, "Bob", 180), entry(T2, "\\u00c9va <3", 450), entry(T1, "Cy", 576)}));
    // Paused, time stands still; a song that has played past its length has nothing left.
    now_playing_.pause();
    heard_ms_ += 900;  // the output's last block, counted after the pause
    EXPECT_EQ(show_body(),
              show(now(T1, "Ann", 50, 200),
                   {entry(T3, "Bob", 180), entry(T2, "\\u00c9va <3", 450), entry(T1, "Cy", 576)}));
    heard_ms_ -= 900;
    now_playing_.resume();
    heard_ms_ += 300000;
    const std::string late = now(T1, "Ann", 350, 200);
    EXPECT_EQ(show_body(), show(late, {entry(T3, "Bob", 30), entry(T2, "\\u00c9va <3", 300),
                                       entry(T1, "Cy", 425)}));
    // A removal ahead brings the later songs forward.
    ASSERT_EQ(handler_.handle(request("POST", "/api/queue/remove", R"({"index": 0})")).status,
              200u);
    EXPECT_EQ(show_body(), show(late, {entry(T2, "\\u00c9va <3", 30), entry(T1, "Cy", 155)}));
    now_playing_.stop();
    EXPECT_EQ(show_body(), show("null", {entry(T2, "\\u00c9va <3", 0), entry(T1, "Cy", 125)}));

    // Each track was measured once, however often it was added or shown.
    EXPECT_EQ(measured(ID1), 1);
    EXPECT_EQ(measured(ID2), 1);
    EXPECT_EQ(measured(ID3), 1);
}

// The song on stage counts as it plays at its tempo: Love Song (200.9 s) heard 50.4 s into
// it, then Best (240 s assumed) and été waiting at their own tempo.
TEST_F(ShowApi, TheSongOnStageCountsAtItsTempo) {
    ASSERT_EQ(add(ID1, "Ann").body, R"({"status": "ok"})");
    ASSERT_EQ(add(ID3, "Bob").body, R"({"status": "ok"})");
    ASSERT_EQ(add(ID2, "Cy").body, R"({"status": "ok"})");
    ASSERT_TRUE(durations_.wait_idle(10s));
    now_playing_.start(*queue_.get_next(), [this] { return heard_ms_; });
    heard_ms_ = 50400;
    const struct {
        int tempo;
        int elapsed, duration, bob, cy;
    } cases[] = {
        // 150.5 s of the song left: 188.1 s at 80 %, 125.4 s at 120 %.
        {80, 63, 251, 218, 488}, {100, 50, 200, 180, 450}, {120, 42, 167, 155, 425},
        {75, 67, 267, 230, 500}, {125, 40, 160, 150, 420},
    };
    for (const auto& c : cases) {
        now_playing_.set_tempo(c.tempo);
        EXPECT_EQ(show_body(), show(now(T1, "Ann", c.elapsed, c.duration),
                                    {entry(T3, "Bob", c.bob), entry(T2, "Cy", c.cy)}))
            << c.tempo << " %";
    }
    // Played past its length, at any tempo: nothing left of it.
    heard_ms_ = 300000;
    now_playing_.set_tempo(80);
    EXPECT_EQ(show_body(),
              show(now(T1, "Ann", 375, 251), {entry(T3, "Bob", 30), entry(T2, "Cy", 300)}));
}

TEST_F(ShowApi, SongsQueuedElsewhereAreMeasuredWhenShown) {
    // The operator's side adds nothing, but a queue filled another way must still come out
    // right: the first reply assumes, and hands the tracks over to be measured.
    queue_.add(track(ID2), "Ann");
    queue_.add(track(ID1), "Bob");
    queue_.add(track(ID3), "Cy");
    EXPECT_EQ(show_body(),
              show("null", {entry(T2, "Ann", 0), entry(T1, "Bob", 270), entry(T3, "Cy", 540)}));
    ASSERT_TRUE(durations_.wait_idle(10s));
    EXPECT_EQ(show_body(),
              show("null", {entry(T2, "Ann", 0), entry(T1, "Bob", 125), entry(T3, "Cy", 356)}));
}

TEST_F(ShowApi, WithoutSourcesNothingPlaysAndSongsAreAssumed) {
    KaraokeHTTPHandler plain(library_, queue_);
    queue_.add(track(ID1), "Ann");
    queue_.add(track(ID2), "Bob");
    EXPECT_EQ(plain.handle(request("GET", "/api/show")).body,
              show("null", {entry(T1, "Ann", 0), entry(T2, "Bob", 270)}));
    // Routed exactly, like every other path.
    EXPECT_EQ(plain.handle(request("GET", "/api/show/")).status, 404u);
    EXPECT_EQ(plain.handle(request("POST", "/api/show", "{}")).status, 404u);
}

TEST_F(ShowApi, RotationIsTheOrderTheApiShows) {
    queue_.set_order(QueueOrder::rotation);
    for (const auto& [id, user] : std::vector<std::pair<std::string, std::string>>{
             {ID1, "Ann"}, {ID2, "Ann"}, {ID3, " ann"}, {ID1, "Bob"}, {ID2, "Cy"}}) {
        ASSERT_EQ(add(id, user).status, 200u);
    }
    ASSERT_TRUE(durations_.wait_idle(10s));
    const auto queue_reply = handler_.handle(request("GET", "/api/queue"));
    EXPECT_EQ(queue_reply.body,
              "[" + std::string(R"({"track": )") + T1 + R"(, "user": "Ann"}, {"track": )" + T1 +
                  R"(, "user": "Bob"}, {"track": )" + T2 + R"(, "user": "Cy"}, {"track": )" + T2 +
                  R"(, "user": "Ann"}, {"track": )" + T3 + R"(, "user": " ann"}])");
    EXPECT_EQ(show_body(),
              show("null", {entry(T1, "Ann", 0), entry(T1, "Bob", 230), entry(T2, "Cy", 461),
                            entry(T2, "Ann", 587), entry(T3, " ann", 712)}));
    // Remove-by-position works on the order shown.
    ASSERT_EQ(handler_.handle(request("POST", "/api/queue/remove", R"({"index": 1})")).status,
              200u);
    EXPECT_EQ(queue_.get_all()[1].user, "Cy");
}

TEST_F(ShowApi, ServedOnTheWireAsJson) {
    HttpServer server(handler_);
    server.start("127.0.0.1", 0);
    queue_.add(track(ID1), "Ann");
    ASSERT_TRUE(durations_.wait_idle(10s));
    const std::string reply = web_test::exchange(server.port(), "GET /api/show HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.0 200 OK\r\n")) << reply;
    const std::string body = show("null", {entry(T1, "Ann", 0)});
    const std::string tail =
        "\r\nContent-type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nCache-Control: no-store\r\n\r\n" + body;
    EXPECT_TRUE(reply.ends_with(tail)) << reply;
    server.stop();
}

}  // namespace

// Tonight's songs, newest first, in the API's one-line JSON, each ending with the name the
// pages show; none without a history.
TEST_F(ShowApi, HistoryListsTonightsSongsNewestFirst) {
    EXPECT_EQ(handler_.handle(request("GET", "/api/history")).body, "[]");
    SongHistory history(dir_.path() / SongHistory::FILE_NAME);
    KaraokeHTTPHandler with_history(library_, queue_, {&durations_, &now_playing_, &history});
    EXPECT_EQ(with_history.handle(request("GET", "/api/history")).body, "[]");
    history.add({"2026-12-16T21:05:09+01:00", "Ann", ID1, "Love Song.zip", 2, 185});
    history.add(
        {"2026-12-16T21:09:40+01:00", "\xC3\x89lise", ID2, "\xC3\xA9t\xC3\xA9.cdg", -1, 95});
    const HttpReply reply = with_history.handle(request("GET", "/api/history"));
    EXPECT_EQ(reply.status, 200u);
    EXPECT_EQ(reply.content_type, "application/json");
    EXPECT_EQ(reply.cache_control, "no-store");
    EXPECT_EQ(
        reply.body,
        R"([{"time": "2026-12-16T21:09:40+01:00", "singer": "\u00c9lise", "trackId": ")" + ID2 +
            R"(", "fileName": "\u00e9t\u00e9.cdg", "key": -1, "seconds": 95, "name": "\u00e9t\u00e9"}, )"
            R"({"time": "2026-12-16T21:05:09+01:00", "singer": "Ann", "trackId": ")" +
            ID1 +
            R"(", "fileName": "Love Song.zip", "key": 2, "seconds": 185, "name": "Love Song"}])");
}
