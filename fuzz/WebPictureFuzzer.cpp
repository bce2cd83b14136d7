// A picture the image search sends back: RGBA pixels within the limit, or a reason.
#include "FuzzInput.hpp"
#include "platform/WebPicture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    std::string error;
    const auto sprite = platform::WebPicture::Decode(input.text(), 1U << 20U, "fuzz", error);
    if (sprite == nullptr && error.empty()) {
        __builtin_trap();
    }
    return 0;
}
