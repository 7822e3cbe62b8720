// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/record_maker.h"

#include <memory>
#include <utility>

#include "library/text.h"
#include "library/track_files.h"

// Passes found tracks in batches to a second thread, which reads their names and builds the
// records and the file text in the order of adding. add() fills a batch without locking,
// hand_over_() queues it, and run_() takes the whole queue at once. finish() must follow the last
// add(), since it ends the thread before reading what the thread built.
TrackNames read_names(const NamePattern& pattern, const std::string& full_path,
                      std::string_view filename, std::string_view path) {
    const std::string_view stem = without_track_suffix(filename);
    if (!pattern.reads_tags()) return pattern.read(stem, path);
    const TrackNames tags = read_media_tags(full_path);
    return pattern.read(stem, path, &tags);
}

RecordMaker::RecordMaker() : thread_([this] { run_(); }) {}

RecordMaker::~RecordMaker() {
    {
        std::lock_guard guard(lock_);
        done_ = true;
        pending_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void RecordMaker::add(FoundTrack found) {
    // With 600 files, add() hands over two batches of 256 and finish() the last 88.
    batch_.push_back(std::move(found));
    if (batch_.size() >= BATCH) hand_over_();
}

void RecordMaker::hand_over_() {
    if (batch_.empty()) return;
    {
        std::lock_guard guard(lock_);
        pending_.push_back(std::move(batch_));
    }
    batch_.clear();
    wake_.notify_one();
}

void RecordMaker::finish(LibraryContent& content, std::string& file_text) {
    hand_over_();
    {
        std::lock_guard guard(lock_);
        done_ = true;
    }
    wake_.notify_one();
    // Joining first makes error_ and both builders readable here without a lock.
    thread_.join();
    if (error_) std::rethrow_exception(error_);
    content = records_.finish();
    file_text = file_text_.finish();
}

void RecordMaker::run_() {
    for (;;) {
        std::vector<std::vector<FoundTrack>> work;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return done_ || !pending_.empty(); });
            // Batches still queued when done_ is set are worked off first, so finish() loses none.
            if (pending_.empty()) return;  // done, and nothing left
            work.swap(pending_);
        }
        if (error_) continue;  // drain the rest; finish() reports the error
        try {
            for (auto& batch : work) {
                for (auto& found : batch) {
                    const std::string id = md5_hex(found.full_path);
                    const std::string_view type = track_type(track_kind(found.filename));
                    const TrackNames names =
                        read_names(found.pattern ? *found.pattern : automatic_, found.full_path,
                                   found.filename, found.path);
                    file_text_.add(id, found.filename, found.path, found.full_path, type,
                                   found.size, names.views());
                    records_.add(id, found.filename, found.path, found.full_path, type, found.size,
                                 names.views());
                }
            }
        } catch (...) {
            // Kept for finish(), because an exception leaving the thread's function would
            // terminate the program.
            error_ = std::current_exception();
        }
    }
}
