/*
 * Submit puts an operation and its callback in one shared queue. Worker threads move entries out
 * in order, pass them to the store as one batch and give each callback the result at its own
 * index. One mutex guards the queue, the stop flag and the periodic task. Store calls, the task
 * and callbacks all run outside it, so a callback may submit more work.
 */
#include "cloud/StoreQueue.h"

namespace tl::cloud {

StoreQueue::StoreQueue(CloudStore& store, size_t maxBatch)
    : store_(store), maxBatch_(maxBatch ? maxBatch : 1) {
    // A store that reports zero or less still gets one worker, or nothing would drain the queue.
    int n = store.Parallelism() > 0 ? store.Parallelism() : 1;
    for (int i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
}

StoreQueue::~StoreQueue() { Stop(); }

void StoreQueue::Submit(StoreOp op, Done done) {
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(op), std::move(done));
    }
    wake_.notify_one();
}

void StoreQueue::Every(int64_t everyMs, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    everyMs_ = everyMs;
    task_ = std::move(task);
    nextTask_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
}

void StoreQueue::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    workers_.clear();
}

void StoreQueue::Work() {
    std::vector<StoreOp> ops;
    std::vector<Done> dones;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            auto due = [&] { return task_ && std::chrono::steady_clock::now() >= nextTask_; };
            while (queue_.empty() && !stopping_ && !due()) {
                if (task_)
                    wake_.wait_until(lock, nextTask_);
                else
                    wake_.wait(lock);
            }
            // Stopping ends a worker only once the queue is empty, so operations already submitted
            // still run.
            if (queue_.empty() && stopping_) return;
            if (due()) {
                task = task_;
                // Moved on under the lock, so another worker does not start the same due run.
                nextTask_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(everyMs_);
            }
            while (!queue_.empty() && ops.size() < maxBatch_) {
                ops.push_back(std::move(queue_.front().first));
                dones.push_back(std::move(queue_.front().second));
                queue_.pop_front();
            }
        }
        if (task) task();
        if (ops.empty()) continue;
        // If the store returns fewer results than operations, the remaining callbacks get a
        // default StoreResult.
        std::vector<StoreResult> results = store_.Apply(ops);
        for (size_t i = 0; i < dones.size(); ++i)
            dones[i](i < results.size() ? std::move(results[i]) : StoreResult{});
        ops.clear();
        dones.clear();
    }
}

}  // namespace tl::cloud
