#include "frontend/WindowRenderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestFolders.hpp"

namespace {

// What a machine's /dev holds decides whether a GL context is worth making for the window.
TEST(WindowRendererTest, AGpuIsKnownByItsDeviceNodes) {
    const struct {
        std::vector<std::string> nodes;
        bool gpu;
    } cases[] = {
        {{}, false},
        {{"null", "dri/card0"}, false},  // a display without a render node draws on the CPU
        {{"dri/card0", "dri/renderD128"}, true},
        {{"nvidiactl", "nvidia0"}, true},
        {{"dxg"}, true},
    };
    for (const auto& c : cases) {
        const test_support::TempFolder devices;
        std::string listed;
        for (const std::string& node : c.nodes) {
            devices.Write(node, "");
            listed += node + " ";
        }
        EXPECT_EQ(frontend::HasGpuDevice(devices.path()), c.gpu) << listed;
    }
}

}  // namespace
