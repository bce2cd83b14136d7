#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// A library the game opens when it first needs it instead of at start-up. Linked, libcurl,
// SDL_image and SDL_mixer brought 46 of the 114 libraries a start loaded (TLS, LDAP, every audio
// codec and picture format), and mapping and relocating them was half the CPU time a headless
// start took to its first frame, for services a start may never use; libnotify brought nine.
//
// Named(soname) opens a library once for the whole process and keeps it open to the end: its
// functions may be held anywhere. Thread-safe.
class SharedLibrary {
  public:
    // The libraries opened this way, by the names their packages install them under.
    static constexpr const char* kCurl = "libcurl.so.4";
    static constexpr const char* kSdlImage = "libSDL2_image-2.0.so.0";
    static constexpr const char* kSdlMixer = "libSDL2_mixer-2.0.so.0";
    static constexpr const char* kLibnotify = "libnotify.so.4";

    // The library, or nothing it did not have, is missing: the text names it and why.
    class Missing : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Throws Missing when the library cannot be opened; opening is tried again on the next call.
    static const SharedLibrary& Named(const std::string& soname);

    // Points `into` at the function `symbol` of the library, declared with the type the
    // library's header gives it:
    //   decltype(&IMG_SavePNG) save; library.Find(save, "IMG_SavePNG");
    // Throws Missing when the library has no such function.
    template <typename Pointer>
    void Find(Pointer& into, const char* symbol) const {
        static_assert(std::is_function_v<std::remove_pointer_t<Pointer>>);
        into = reinterpret_cast<Pointer>(Address(symbol));
    }

    const std::string& soname() const { return soname_; }

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

  private:
    SharedLibrary(std::string soname, void* handle) : soname_(std::move(soname)), handle_(handle) {}
    void* Address(const char* symbol) const;

    std::string soname_;
    void* handle_;
};

}  // namespace engine
