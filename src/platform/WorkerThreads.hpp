#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// The background threads of an SDK stand-in: its asynchronous checks run here, and the owner
// waits for all of them when it ends, so no continuation outlives what it reports to.
class WorkerThreads {
  public:
    WorkerThreads() = default;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() { JoinAll(); }

    void Run(std::function<void()> work);
    // Waits for every task started so far.
    void JoinAll();

  private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
