#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// Picture files written by the tests themselves.
class TestPictures {
  public:
    // An 8-bit RGBA PNG; pixels are 0xAABBGGRR, row by row from the top.
    static std::string Png(int width, int height, const std::vector<std::uint32_t>& pixels) {
        std::string raw;
        for (int y = 0; y < height; ++y) {
            raw += '\0';  // no filter
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
                for (int shift = 0; shift < 32; shift += 8) {
                    raw += static_cast<char>((p >> shift) & 0xFFU);
                }
            }
        }
        uLongf packedSize = compressBound(raw.size());
        std::string packed(packedSize, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                 reinterpret_cast<const Bytef*>(raw.data()), raw.size());
        packed.resize(packedSize);
        return Signature() + Header(width, height) + Chunk("IDAT", packed) + Chunk("IEND", "");
    }
    // The start of a PNG that claims the given size and holds nothing more.
    static std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
        return Signature() + Header(width, height);
    }

  private:
    static std::string Signature() { return std::string("\x89PNG\r\n\x1a\n", 8); }
    static std::string BigEndian(std::uint32_t value) {
        return {static_cast<char>(value >> 24), static_cast<char>((value >> 16) & 0xFFU),
                static_cast<char>((value >> 8) & 0xFFU), static_cast<char>(value & 0xFFU)};
    }
    static std::string Header(std::uint32_t width, std::uint32_t height) {
        // 8 bits a channel, RGBA, deflate, no filter choice, no interlace.
        return Chunk("IHDR",
                     BigEndian(width) + BigEndian(height) + std::string("\x08\x06\0\0\0", 5));
    }
    static std::string Chunk(const std::string& type, const std::string& data) {
        const std::string typed = type + data;
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        return BigEndian(static_cast<std::uint32_t>(data.size())) + typed +
               BigEndian(static_cast<std::uint32_t>(crc));
    }
};

}  // namespace test_support
