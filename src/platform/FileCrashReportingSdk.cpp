#include "platform/FileCrashReportingSdk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/XdgDirectories.hpp"
#include "platform/FolderStatus.hpp"

namespace platform {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kLogLinesInReport = 20;

// What the signal handler reads. Every configuration enabled stays until the process ends: a
// signal may come at any moment, also while a newer one is being put in place.
struct Armed {
    std::string reportsFolder;
    std::string version;
    FileCrashReportingSdk::LogLines lastLogLines;
};

std::mutex enableMutex;
std::deque<Armed> configurations;
std::atomic<const Armed*> armed{nullptr};

// Room for the handler when the fault is a stack overflow.
alignas(16) char alternateStack[64 * 1024];

// Text built in a fixed buffer, as snprintf would build it without being allowed in a handler.
class FixedText {
  public:
    FixedText& operator<<(const char* text) {
        while (*text != '\0' && used_ + 1 < sizeof text_) {
            text_[used_++] = *text++;
        }
        text_[used_] = '\0';
        return *this;
    }
    FixedText& operator<<(long number) {
        char digits[24];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0 && count < sizeof digits);
        while (count > 0 && used_ + 1 < sizeof text_) {
            text_[used_++] = digits[--count];
        }
        text_[used_] = '\0';
        return *this;
    }
    const char* c_str() const { return text_; }

  private:
    char text_[4096] = {};
    std::size_t used_ = 0;
};

void WriteAll(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(fd, text, left);
        if (written <= 0) {
            return;
        }
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "unknown signal";
    }
}

void OnFatalSignal(int signal) {
    const Armed* config = armed.load();
    if (config != nullptr) {
        FixedText path;
        path << config->reportsFolder.c_str() << "/crash-" << static_cast<long>(time(nullptr))
             << "-" << static_cast<long>(getpid()) << ".txt";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            FixedText header;
            header << "Tovenyx crash report\nsignal: " << SignalName(signal) << " ("
                   << static_cast<long>(signal) << ")\nversion: " << config->version.c_str()
                   << "\nlast log lines:\n";
            WriteAll(fd, header.c_str());
            // Reading the log is not safe in a handler: should the fault have come from inside
            // the log, the alarm ends the process, and the report keeps its header.
            alarm(2);
            if (config->lastLogLines) {
                for (const auto& line : config->lastLogLines()) {
                    WriteAll(fd, line.c_str());
                    WriteAll(fd, "\n");
                }
            }
            close(fd);
        }
    }
    // The handler was reset on entry: the signal now does what it would have done.
    raise(signal);
}

}  // namespace

FileCrashReportingSdk::FileCrashReportingSdk(std::filesystem::path reportsFolder,
                                             std::string version, LogLines lastLogLines)
    : reportsFolder_(std::move(reportsFolder)),
      version_(std::move(version)),
      lastLogLines_(std::move(lastLogLines)) {
    // A crash from a stack overflow needs a stack of its own to report on. It is set up here, on
    // the thread that makes the reporter (the game's main thread): an alternate stack belongs to
    // one thread, and the arming may run on a worker. One already there (a sanitizer's) stays.
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        sigaltstack(&stack, nullptr);
    }
}

std::shared_ptr<FileCrashReportingSdk> FileCrashReportingSdk::ForUser() {
    return std::make_shared<FileCrashReportingSdk>(
        engine::XdgDirectories::GameStateDir() / "crashes", engine::Application::version(),
        [] { return engine::Log::LastLines(kLogLinesInReport); });
}

void FileCrashReportingSdk::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> done) {
    workers_.Run([folder = reportsFolder_, done = std::move(done)] {
        PrepareFolder(folder);
        done(FolderStatus(folder));
    });
}

void FileCrashReportingSdk::EnableDefaultInstance() {
    {
        std::lock_guard lock(enableMutex);
        configurations.push_back(Armed{reportsFolder_.string(), version_, lastLogLines_});
        armed.store(&configurations.back());
    }

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace platform
