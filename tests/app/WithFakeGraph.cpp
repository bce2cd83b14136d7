// Runs a command beside a fake graph service on the loopback address: the settings file of the
// configuration folder CONFIG points the game's graph client at it, with its token.
//   with_fake_graph CONFIG PROGRAM [ARGUMENTS...]
// The exit code is the command's.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "platform/FakeGraphService.hpp"
#include "platform/TestPictures.hpp"

namespace {

// A profile picture worth looking at: a face and shoulders on a blue ground, 128 pixels a side.
std::string Portrait() {
    constexpr int kSide = 128;
    const auto within = [](int dx, int dy, int radius) {
        return dx * dx + dy * dy < radius * radius;
    };
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kSide / 2;
            const bool eye = within(std::abs(dx) - 13, y - 50, 5);
            const bool face = within(dx, y - 56, 34);
            const bool shoulders = within(dx, y - 150, 62);
            pixels.push_back(eye         ? 0xFF202020
                             : face      ? 0xFF90C0F0
                             : shoulders ? 0xFFF0F0F0
                                         : 0xFF98593B);
        }
    }
    return test_support::TestPictures::Png(kSide, kSide, pixels);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: with_fake_graph CONFIG PROGRAM [ARGUMENTS...]\n";
        return 2;
    }
    test_support::FakeGraphService graph;
    graph.firstName = "Ana";
    graph.picture = Portrait();
    const std::filesystem::path config = argv[1];
    std::filesystem::create_directories(config / "tovenyx");
    std::ofstream(config / "tovenyx" / "settings.json")
        << R"({"social": {"graphAddress": ")" << graph.Address() << R"(", "accessToken": ")"
        << test_support::FakeGraphService::kToken << "\"}}\n";
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        execv(argv[2], argv + 2);
        std::cerr << "with_fake_graph: cannot run " << argv[2] << '\n';
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        std::cerr << "with_fake_graph: cannot start " << argv[2] << '\n';
        return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
