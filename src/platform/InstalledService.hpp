#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace platform {

// The one implementation of an outside service that this process uses: the stand-in at
// start-up, a recording fake in tests. Callers get nothing until one is installed, and then
// behave as with a service that is not ready (the call is dropped). Safe to read from the
// services' own worker threads.
template <class Service>
class InstalledService {
  public:
    static void Install(std::shared_ptr<Service> service) {
        std::lock_guard lock(Mutex());
        Slot() = std::move(service);
    }
    static std::shared_ptr<Service> Installed() {
        std::lock_guard lock(Mutex());
        return Slot();
    }

  private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<Service>& Slot() {
        static std::shared_ptr<Service> slot;
        return slot;
    }
};

}  // namespace platform
