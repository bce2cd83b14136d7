/*
 * Gives each task its own thread and keeps the handles until JoinAll collects them.
 */
#include "platform/WorkerThreads.hpp"

namespace platform {

void WorkerThreads::Run(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back(std::move(work));
}

void WorkerThreads::JoinAll() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that joining happens without the lock, and a running task can still call
        // Run.
        running.swap(threads_);
    }
    for (auto& thread : running) {
        thread.join();
    }
}

}  // namespace platform
