// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "web/karaoke_http_handler.h"
#include "web/operator_outcome.h"

/// Carries the operator page's playback actions from the web server's thread to the main
/// thread, where they run as the window's buttons do, and gives the web server an outcome
/// for each within a bounded time. Lives on the main thread; must outlive the web server.
///
/// Each call waits for its action's outcome, so the page learns what came of it (an empty
/// queue, nothing playing). The wait is bounded: while the main thread is held up (a modal
/// box open, a long scan's dialog), an action that has not started by the timeout is
/// dropped, never run later, and answered OperatorOutcome::busy; one that started but has
/// not finished (it opened a box itself) is answered OperatorOutcome::still_running and
/// finishes on its own.
class OperatorDesk : public QObject {
    Q_OBJECT

  public:
    /// How long a web call waits for its action on the main thread.
    static constexpr std::chrono::milliseconds ACTION_TIMEOUT{3000};
    /// One playback action: runs on the main thread and tells what came of it.
    using Action = std::function<OperatorOutcome()>;

    /// `timeout` is ACTION_TIMEOUT unless a test gives its own.
    explicit OperatorDesk(std::chrono::milliseconds timeout = ACTION_TIMEOUT);
    /// Drops every action not yet run; their calls are answered at once.
    ~OperatorDesk() override;
    OperatorDesk(const OperatorDesk&) = delete;
    OperatorDesk& operator=(const OperatorDesk&) = delete;

    /// `action` as an operator action of the web API: from the web server's thread, runs it
    /// on the main thread and waits (bounded) for its outcome.
    OperatorAction on_main_thread(Action action);
    /// Drops every action not yet run and answers new calls `busy` at once: called before the
    /// web server stops, so that its thread is not left waiting for the main thread.
    void close();
    /// For OperatorSources::queue_changed: from any thread, queue_changed is emitted on the
    /// main thread.
    void tell_queue_changed();

  signals:
    /// An operator call changed the queue; on the main thread.
    void queue_changed();

  private:
    struct Call;
    OperatorOutcome _run(const Action& action);

    const std::chrono::milliseconds timeout_;
    std::mutex lock_;
    bool closed_ = false;                       // guarded by lock_
    std::vector<std::shared_ptr<Call>> calls_;  // guarded by lock_; waiting for their reply
};
