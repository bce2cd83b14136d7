#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.hpp"

namespace platform {

// Pictures that come from the web: PNG, JPEG or GIF, read from memory. The size is read from
// the file's header before anything is decoded, so that a small file claiming a huge picture is
// refused before it can take the memory.
class WebPicture {
  public:
    struct Size {
        std::size_t width = 0;
        std::size_t height = 0;
    };
    enum class Format { Png, Jpeg, Gif };
    struct Header {
        Format format = Format::Png;
        Size size;
    };

    WebPicture() = delete;

    // The format and size that the bytes announce; none for anything else, or a header cut short.
    static std::optional<Header> ReadHeader(std::string_view bytes);

    // The picture, as 8-bit RGBA, named `name`; nullptr with the reason in `error` for bytes that
    // are no picture of these formats or hold more than maxPixels pixels.
    static std::shared_ptr<const engine::Sprite> Decode(std::string_view bytes,
                                                        std::size_t maxPixels,
                                                        const std::string& name,
                                                        std::string& error);
};

}  // namespace platform
