/*
 * Gives tests a private folder and a temporary environment variable, both undone by destructors,
 * and reads files back as text. A test that points a variable at a folder declares the folder
 * first, so the variable is restored before the folder goes.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace test_support {

// A fresh folder for one test, removed at its end.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp overwrites the six X in place, so it needs a writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "tovenyx-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // Links inside are removed, not followed.
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::filesystem::path& relative,
                                const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path path_;
};

// Sets an environment variable for one scope and puts the old value back after it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because setenv may invalidate the pointer from getenv.
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was unset becomes unset again, not empty.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* name_;
    std::optional<std::string> old_;
};

// A file that cannot be opened gives "", just like an empty one.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test_support
