// The image search's answer: the page of hits it reads, or none; a preview drawn from it is one
// of the page's own.
#include <algorithm>

#include "FuzzInput.hpp"
#include "engine/RandomSource.hpp"
#include "platform/ImageSearch.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const auto answer = platform::ImageSearch::Parse(input.text());
    if (!answer) {
        return 0;
    }
    engine::RandomSource random(size);
    const auto preview = platform::ImageSearch::PickPreview(*answer, random);
    if (preview && std::find(answer->previewUrls.begin(), answer->previewUrls.end(), preview) ==
                       answer->previewUrls.end()) {
        __builtin_trap();
    }
    return 0;
}
