// Runs a command with a notification service of its own: a private session bus with a fake
// notification service on it, the command pointed at that bus. When the command ends, writes what
// the service was sent to a file, one line a notification ("summary|body|urgency|desktop entry"),
// and exits with the command's code.
//
//     notification_service_run OUT_FILE COMMAND [ARGUMENT...]

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iostream>
#include <vector>

#include "platform/PrivateSessionBus.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: notification_service_run OUT_FILE COMMAND [ARGUMENT...]\n";
        return 2;
    }
    const test_support::PrivateSessionBus bus;
    const test_support::FakeNotificationDaemon daemon(bus.address(), {});
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::cerr << "notification_service_run: cannot start " << argv[2] << '\n';
        return 2;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ofstream out(argv[1]);
    for (const auto& received : daemon.received()) {
        out << received.summary << '|' << received.body << '|' << received.urgency << '|'
            << received.desktopEntry << '\n';
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
