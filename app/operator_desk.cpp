// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator_desk.h"

#include <QMetaObject>
#include <algorithm>
#include <exception>

namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr const char* NOT_DONE = R"({"error": "the program is busy; nothing was done"})";
constexpr const char* STILL_RUNNING =
    R"({"error": "the program is still at it; look at its screen"})";

}  // namespace

/// One web call waiting for its action on the main thread.
struct OperatorDesk::Call {
    enum class State { waiting, running, done, dropped };
    std::mutex lock;
    std::condition_variable changed;
    State state = State::waiting;  // guarded by lock
    HttpReply reply;               // guarded by lock; set when done
};

OperatorDesk::OperatorDesk(std::chrono::milliseconds timeout) : timeout_(timeout) {}

OperatorDesk::~OperatorDesk() {
    close();
}

OperatorAction OperatorDesk::on_main_thread(Action action) {
    return [this, action = std::move(action)](const nlohmann::json&) { return _run(action); };
}

void OperatorDesk::close() {
    std::lock_guard guard(lock_);
    closed_ = true;
    for (const auto& call : calls_) {
        std::lock_guard call_guard(call->lock);
        if (call->state == Call::State::waiting) call->state = Call::State::dropped;
        call->changed.notify_all();
    }
}

void OperatorDesk::tell_queue_changed() {
    QMetaObject::invokeMethod(
        this, [this] { emit queue_changed(); }, Qt::QueuedConnection);
}

HttpReply OperatorDesk::_run(const Action& action) {
    auto call = std::make_shared<Call>();
    {
        std::lock_guard guard(lock_);
        if (closed_) return {503, JSON_TYPE, NOT_DONE};
        calls_.push_back(call);
    }
    // Runs with the main thread's events; dropped by Qt if the desk is gone by then.
    QMetaObject::invokeMethod(
        this,
        [call, action] {
            {
                std::lock_guard guard(call->lock);
                if (call->state != Call::State::waiting) return;  // answered already
                call->state = Call::State::running;
            }
            HttpReply reply;
            try {
                reply = action();
            } catch (const std::exception&) {
                reply = error_reply(500);
            }
            std::lock_guard guard(call->lock);
            call->reply = std::move(reply);
            call->state = Call::State::done;
            call->changed.notify_all();
        },
        Qt::QueuedConnection);

    HttpReply out;
    {
        std::unique_lock guard(call->lock);
        call->changed.wait_for(guard, timeout_, [&] {
            return call->state == Call::State::done || call->state == Call::State::dropped;
        });
        switch (call->state) {
            case Call::State::done:
                out = std::move(call->reply);
                break;
            case Call::State::running:
                out = {504, JSON_TYPE, STILL_RUNNING};
                break;
            case Call::State::waiting:
            case Call::State::dropped:
                call->state = Call::State::dropped;  // never to run
                out = {503, JSON_TYPE, NOT_DONE};
                break;
        }
    }
    std::lock_guard guard(lock_);
    std::erase(calls_, call);
    return out;
}
