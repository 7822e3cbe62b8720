// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator_desk.h"

#include <QMetaObject>
#include <algorithm>
#include <exception>

/// One web call waiting for its action on the main thread.
struct OperatorDesk::Call {
    // A call goes from waiting to running to done on the main thread, or from waiting to dropped
    // by close() or the timeout. Both ways out of waiting are taken under the call's lock, so only
    // one can win.
    enum class State { waiting, running, done, dropped };
    std::mutex lock;
    std::condition_variable changed;
    State state = State::waiting;                       // guarded by lock
    OperatorOutcome outcome = OperatorOutcome::failed;  // guarded by lock; set when done
};

OperatorDesk::OperatorDesk(std::chrono::milliseconds timeout) : timeout_(timeout) {}

OperatorDesk::~OperatorDesk() {
    close();
}

OperatorAction OperatorDesk::on_main_thread(Action action) {
    return [this, action = std::move(action)] { return _run(action); };
}

void OperatorDesk::close() {
    std::lock_guard guard(lock_);
    closed_ = true;
    // The desk's lock is taken before a call's, and _run never holds a call's lock while taking
    // the desk's, so the two cannot deadlock. A running call keeps its state and its waiter goes
    // on waiting.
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

OperatorOutcome OperatorDesk::_run(const Action& action) {
    // Shared with the queued lambda, which may still use the call after this method has timed out
    // and returned.
    auto call = std::make_shared<Call>();
    {
        std::lock_guard guard(lock_);
        if (closed_) return OperatorOutcome::busy;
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
            OperatorOutcome outcome = OperatorOutcome::failed;
            try {
                // Runs with the call's lock released, so the waiting thread can time out meanwhile
                // and see `running`.
                outcome = action();
            } catch (const std::exception&) {
                outcome = OperatorOutcome::failed;
            }
            std::lock_guard guard(call->lock);
            call->outcome = outcome;
            call->state = Call::State::done;
            call->changed.notify_all();
        },
        Qt::QueuedConnection);

    OperatorOutcome out = OperatorOutcome::failed;
    {
        std::unique_lock guard(call->lock);
        // With the default 3000 ms, an action that starts at 2900 ms and needs 500 ms is still
        // running when the wait ends: the answer is still_running, and its later outcome is read
        // by nobody.
        call->changed.wait_for(guard, timeout_, [&] {
            return call->state == Call::State::done || call->state == Call::State::dropped;
        });
        switch (call->state) {
            case Call::State::done:
                out = call->outcome;
                break;
            case Call::State::running:
                out = OperatorOutcome::still_running;
                break;
            case Call::State::waiting:
            case Call::State::dropped:
                call->state = Call::State::dropped;  // never to run
                out = OperatorOutcome::busy;
                break;
        }
    }
    std::lock_guard guard(lock_);
    std::erase(calls_, call);
    return out;
}
