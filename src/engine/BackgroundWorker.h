// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mimble::engine {

// A thread of its own that runs jobs one after another, so that a window never waits
// for a search or an engine. A job gets a stop flag to read as it goes; its result
// comes back as a callback on the thread that owns the worker, through that thread's
// event loop. cancel() sets the flags of every job not yet answered and drops their
// answers; the destructor cancels, runs the cleanup on the worker's thread, and waits
// for the thread to end (as long as the running job takes to see its flag).
class BackgroundWorker : public QObject {
    Q_OBJECT

public:
    explicit BackgroundWorker(QObject* parent = nullptr);
    ~BackgroundWorker() override;

    template <typename Result>
    void run(std::function<Result(const std::atomic<bool>& stop)> job, std::function<void(Result)> done)
    {
        auto stop = std::make_shared<std::atomic<bool>>(false);
        remember(stop);
        QMetaObject::invokeMethod(
            context_,
            [this, job = std::move(job), done = std::move(done), stop]() mutable {
                std::optional<Result> result;
                if (!stop->load())
                    result = job(*stop);
                QMetaObject::invokeMethod(
                    this,
                    [this, result = std::move(result), done = std::move(done), stop]() mutable {
                        forget(stop);
                        if (result && !stop->load())
                            done(std::move(*result));
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    void cancel();
    // Jobs whose answers have not come back yet.
    int waiting() const;
    // Runs on the worker's thread as the worker ends: where what the jobs made on that
    // thread (an engine's process) is put away.
    void setCleanup(std::function<void()> cleanup) { cleanup_ = std::move(cleanup); }

private:
    void remember(const std::shared_ptr<std::atomic<bool>>& stop);
    void forget(const std::shared_ptr<std::atomic<bool>>& stop);

    QThread thread_;
    QObject* context_ = nullptr;  // lives on thread_; the jobs run in its event loop
    std::vector<std::shared_ptr<std::atomic<bool>>> stops_;
    std::function<void()> cleanup_;
};

}  // namespace mimble::engine
