// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BackgroundWorker.h"

#include <algorithm>

namespace mimble::engine {

BackgroundWorker::BackgroundWorker(QObject* parent) : QObject(parent), context_(new QObject)
{
    context_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("background worker"));
    thread_.start();
}

BackgroundWorker::~BackgroundWorker()
{
    cancel();
    // The jobs queued before it see their stop flags and end at once.
    if (cleanup_)
        QMetaObject::invokeMethod(context_, cleanup_, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete context_;
}

void BackgroundWorker::cancel()
{
    for (const auto& stop : stops_)
        stop->store(true);
    stops_.clear();
}

int BackgroundWorker::waiting() const { return int(stops_.size()); }

void BackgroundWorker::remember(const std::shared_ptr<std::atomic<bool>>& stop) { stops_.push_back(stop); }

void BackgroundWorker::forget(const std::shared_ptr<std::atomic<bool>>& stop)
{
    std::erase(stops_, stop);
}

}  // namespace mimble::engine
