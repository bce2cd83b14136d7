/*
 * Opens libraries through the dynamic loader into one process-wide table and looks up functions in
 * them, turning each loader failure into Missing.
 */
#include "engine/SharedLibrary.hpp"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine {

namespace {

std::string LastError() {
    // Reading the loader's error also clears it, so call this once per failure.
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

}  // namespace

const SharedLibrary& SharedLibrary::Named(const std::string& soname) {
    static std::mutex mutex;
    // Never closed: callers keep the functions they looked up.
    static std::map<std::string, std::unique_ptr<SharedLibrary>> open;
    // Held across dlopen, so two threads asking for one name cannot both open it.
    const std::lock_guard lock(mutex);
    if (const auto found = open.find(soname); found != open.end()) {
        return *found->second;
    }
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw Missing("cannot load " + soname + ": " + LastError());
    }
    const auto [item, added] =
        open.emplace(soname, std::unique_ptr<SharedLibrary>(new SharedLibrary(soname, handle)));
    return *item->second;
}

void* SharedLibrary::Address(const char* symbol) const {
    // Drops any older error, so that a failed lookup reports its own.
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (address == nullptr) {
        throw Missing(soname_ + " has no function " + symbol + ": " + LastError());
    }
    return address;
}

}  // namespace engine
