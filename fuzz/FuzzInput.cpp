/*
 * Puts a fuzz input on disk for readers that open a path. The first write makes a uniquely named
 * scratch folder, later writes reuse it, and its static destructor removes it at normal exit.
 */
#include "FuzzInput.hpp"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

class ScratchFolder {
  public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/tovenyx-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

std::filesystem::path FuzzInput::WriteFile(const std::string& name) const {
    static const ScratchFolder folder;
    const std::filesystem::path file = folder.path() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // late.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}
