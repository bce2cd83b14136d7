#include "platform/WebPicture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/SharedLibrary.hpp"

namespace platform {

namespace {

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
    return (Byte(bytes, at) << 8U) | Byte(bytes, at + 1);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return (BigEndian16(bytes, at) << 16U) | BigEndian16(bytes, at + 2);
}

std::uint32_t LittleEndian16(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) | (Byte(bytes, at + 1) << 8U);
}

std::optional<WebPicture::Size> PngSize(std::string_view bytes) {
    // The signature, then the IHDR chunk: its length, its name, width and height.
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return WebPicture::Size{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

std::optional<WebPicture::Size> GifSize(std::string_view bytes) {
    if (bytes.size() < 10 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) {
        return std::nullopt;
    }
    return WebPicture::Size{LittleEndian16(bytes, 6), LittleEndian16(bytes, 8)};
}

// A JPEG is a run of marked segments; the size stands in the first start-of-frame segment.
std::optional<WebPicture::Size> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        const std::uint32_t marker = Byte(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        const std::uint32_t length = BigEndian16(bytes, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return WebPicture::Size{BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Every chunk of a PNG whole, up to its IEND: the decoder loops for ever on some files cut short.
bool PngComplete(std::string_view bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) {
            return false;
        }
        if (bytes.substr(at + 4, 4) == "IEND") {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

// Skips a GIF's run of data sub-blocks from at; false when it is cut short.
bool SkipGifSubBlocks(std::string_view bytes, std::size_t& at) {
    while (at < bytes.size()) {
        const std::size_t length = Byte(bytes, at);
        ++at;
        if (length == 0) {
            return true;
        }
        at += length;
    }
    return false;
}

std::size_t GifColourTableSize(std::uint32_t flags) {
    return (flags & 0x80U) != 0 ? 3U * (2U << (flags & 0x07U)) : 0U;
}

// The largest frame of a GIF, whole up to its trailer, its blocks found as the decoder finds them.
// The decoder sizes each frame by its own descriptor, which may claim far more than the screen size
// of the header.
std::optional<WebPicture::Size> GifLargestFrame(std::string_view bytes) {
    std::size_t at = 13 + GifColourTableSize(Byte(bytes, 10));
    WebPicture::Size largest;
    while (at < bytes.size()) {
        const std::uint32_t block = Byte(bytes, at);
        if (block == 0x3B) {  // trailer
            return largest;
        }
        if (block == 0x21) {  // extension: its label, then sub-blocks
            at += 2;
        } else if (block == 0x2C && at + 10 <= bytes.size()) {  // image descriptor
            const WebPicture::Size frame{LittleEndian16(bytes, at + 5),
                                         LittleEndian16(bytes, at + 7)};
            if (frame.width * frame.height > largest.width * largest.height) {
                largest = frame;
            }
            at += 10 + GifColourTableSize(Byte(bytes, at + 9)) + 1;  // and the LZW code size
        } else {  // the decoder passes over stray bytes between blocks
            ++at;
            continue;
        }
        if (!SkipGifSubBlocks(bytes, at)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The decoders can be led by a crafted file to ask for gigabytes before they find it broken (a
// GIF decoder that loses its place reads a frame size out of the middle of the data). SDL's own
// allocations are capped, far above anything the game asks for, so that such a request fails
// and the decoder gives up. The wrappers hand everything else to the C library, which SDL uses
// by default, so blocks taken before the cap was put in place are freed the same way.
constexpr std::size_t kLargestSdlAllocation = std::size_t{256} << 20U;

void* CappedMalloc(std::size_t size) {
    return size > kLargestSdlAllocation ? nullptr : std::malloc(size);
}

void* CappedCalloc(std::size_t count, std::size_t size) {
    return size != 0 && count > kLargestSdlAllocation / size ? nullptr : std::calloc(count, size);
}

void* CappedRealloc(void* block, std::size_t size) {
    return size > kLargestSdlAllocation ? nullptr : std::realloc(block, size);
}

void CapSdlAllocations() {
    static const bool capped = [] {
        SDL_SetMemoryFunctions(CappedMalloc, CappedCalloc, CappedRealloc, std::free);
        return true;
    }();
    static_cast<void>(capped);
}

const char* SdlType(WebPicture::Format format) {
    switch (format) {
        case WebPicture::Format::Png:
            return "PNG";
        case WebPicture::Format::Jpeg:
            return "JPG";
        case WebPicture::Format::Gif:
            return "GIF";
    }
    return "";
}

bool Fits(WebPicture::Size size, std::size_t maxPixels) {
    return size.width > 0 && size.height > 0 && size.width <= maxPixels / size.height;
}

}  // namespace

std::optional<WebPicture::Header> WebPicture::ReadHeader(std::string_view bytes) {
    if (auto size = PngSize(bytes)) {
        return Header{Format::Png, *size};
    }
    if (auto size = JpegSize(bytes)) {
        return Header{Format::Jpeg, *size};
    }
    if (auto size = GifSize(bytes)) {
        return Header{Format::Gif, *size};
    }
    return std::nullopt;
}

std::shared_ptr<const engine::Sprite> WebPicture::Decode(std::string_view bytes,
                                                         std::size_t maxPixels,
                                                         const std::string& name,
                                                         std::string& error) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "not a PNG, JPEG or GIF picture";
        return nullptr;
    }
    if (!Fits(header->size, maxPixels)) {
        error = "picture of " + std::to_string(header->size.width) + "x" +
                std::to_string(header->size.height) + " pixels is empty or above the limit of " +
                std::to_string(maxPixels);
        return nullptr;
    }
    if (header->format == Format::Png && !PngComplete(bytes)) {
        error = "the picture is cut short";
        return nullptr;
    }
    if (header->format == Format::Gif) {
        const std::optional<Size> frame = GifLargestFrame(bytes);
        if (!frame) {
            error = "the picture is cut short";
            return nullptr;
        }
        if (frame->width * frame->height > maxPixels) {
            error = "a frame of " + std::to_string(frame->width) + "x" +
                    std::to_string(frame->height) + " pixels is above the limit of " +
                    std::to_string(maxPixels);
            return nullptr;
        }
    }
    decltype(&IMG_LoadTyped_RW) load = nullptr;
    try {
        engine::SharedLibrary::Named(engine::SharedLibrary::kSdlImage)
            .Find(load, "IMG_LoadTyped_RW");
    } catch (const engine::SharedLibrary::Missing& e) {
        error = e.what();
        return nullptr;
    }
    CapSdlAllocations();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = source != nullptr ? load(source, 1, SdlType(header->format)) : nullptr;
    if (decoded == nullptr) {
        error = "the picture cannot be decoded";
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) {
        error = "the picture cannot be converted";
        return nullptr;
    }
    const Size size{static_cast<std::size_t>(rgba->w), static_cast<std::size_t>(rgba->h)};
    if (!Fits(size, maxPixels)) {
        SDL_FreeSurface(rgba);
        error = "the decoded picture is above the pixel limit";
        return nullptr;
    }
    engine::Sprite::PixelData pixels(size.width * size.height);
    const auto* rows = static_cast<const unsigned char*>(rgba->pixels);
    for (std::size_t y = 0; y < size.height; ++y) {
        std::memcpy(&pixels[y * size.width], rows + y * static_cast<std::size_t>(rgba->pitch),
                    size.width * sizeof(std::uint32_t));
    }
    const int width = rgba->w;
    const int height = rgba->h;
    SDL_FreeSurface(rgba);
    return std::make_shared<engine::Sprite>(name, width, height, std::move(pixels));
}

}  // namespace platform
