#pragma once
// StoreQueue: the save service's database work off the HTTP loop. Requests queue up; each worker (one
// per connection the store can use at once) takes everything waiting, up to `maxBatch`, and runs it as
// one transaction, so concurrent writes share one commit instead of queueing for one each.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "cloud/CloudStore.h"

namespace tl::cloud {

class StoreQueue {
public:
    using Done = std::function<void(StoreResult)>;  // called on a worker thread

    StoreQueue(CloudStore& store, size_t maxBatch = 256);
    ~StoreQueue();
    StoreQueue(const StoreQueue&) = delete;
    StoreQueue& operator=(const StoreQueue&) = delete;

    void Submit(StoreOp op, Done done);
    // Runs `task` on a worker between batches, at most once every `everyMs` (the first time soon).
    void Every(int64_t everyMs, std::function<void()> task);
    // Finishes what is queued, then the workers end.
    void Stop();

private:
    void Work();

    CloudStore& store_;
    size_t maxBatch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<StoreOp, Done>> queue_;
    bool stopping_ = false;
    int64_t everyMs_ = 0;
    std::function<void()> task_;
    std::chrono::steady_clock::time_point nextTask_{};
    std::vector<std::thread> workers_;
};

}  // namespace tl::cloud
