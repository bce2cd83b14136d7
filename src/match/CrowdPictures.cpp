/*
 * Paints one block of the stands, seat by seat, as a seated frame followed by the cheer frames.
 * Block works out the sizes and the name at once and leaves the painting to a deferred sprite,
 * whose function paints each frame facing down into a scratch buffer and copies it, turned toward
 * the pitch, into its place in the tall picture. A hash of look, row and seat picks each person,
 * so the same arguments give the same picture.
 */
#include "match/CrowdPictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "match/PaintColor.hpp"

namespace match {

namespace {

using Rgb = PaintColor;

// Unsigned arithmetic wraps, so overflow is well defined, and the shifts carry high bits down,
// which lets callers use separate bit ranges as separate choices.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1U ^ (b + 0x7F4A7C15U + (a << 6U) + (a >> 2U));
    h ^= h >> 16U;
    h *= 0x85EBCA6BU;
    h ^= h >> 13U;
    h *= 0xC2B2AE35U;
    return h ^ (h >> 16U);
}

// The shirts in the stands: the home side's yellow and the visitors' red and blue most, and
// whatever else people wear.
constexpr std::uint32_t kShirts[] = {0xFFD23A, 0xFFE45C, 0xE53935, 0xC62828, 0x3F7FE0, 0xFFFFFF,
                                     0x263238, 0x7CB342, 0xFB8C00, 0x8E24AA, 0xF5F5F5, 0xFFC107};
constexpr std::uint32_t kSkins[] = {0xF5CCA8, 0xDDAB80, 0xA3734F, 0x6B4730};
constexpr std::uint32_t kHairs[] = {0x1A1412, 0x4D331F, 0xC79E57, 0x8C8C8C};
constexpr std::uint32_t kStep = 0x5C6168;
constexpr std::uint32_t kStepEdge = 0x444950;
constexpr std::uint32_t kSeat = 0x334D73;

// A round shape of one seat's picture, centred at (cx, cy) in seat units.
struct Blob {
    float cx;
    float cy;
    float rx;
    float ry;
    Rgb color;
};

// A block's frame facing down, seats across and its front row at the bottom: one layer after
// another over the steps, each blob softened over a pixel at its edge.
void PaintFrame(std::vector<std::uint32_t>& pixels, int width, int top, int seats, int rows,
                int look, int frame) {
    constexpr int P = CrowdPictures::kPixelsPerSeat;
    const Rgb step = Rgb::Hex(kStep);
    const Rgb edge = Rgb::Hex(kStepEdge);
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s < seats; ++s) {
            // The frame number stays out of the hash, so a person keeps the same clothes through
            // the whole cheer. Row 2 and seat 5 give 2053, a number that stays unique while a
            // block has at most 1024 seats across.
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(look * 7919 + 1),
                                        static_cast<std::uint32_t>(r * 1024 + s));
            std::vector<Blob> blobs;
            // About 6 seats in 100 stay empty, and an empty seat looks the same in each frame.
            if (h % 100U < 6U) {
                blobs.push_back({0.0F, 0.03F, 0.3F, 0.22F, Rgb::Hex(kSeat)});
            } else {
                const Rgb shirt = Rgb::Hex(kShirts[(h >> 8U) % std::size(kShirts)]);
                const Rgb skin = Rgb::Hex(kSkins[(h >> 16U) % std::size(kSkins)]);
                const Rgb hair = Rgb::Hex(kHairs[(h >> 20U) % std::size(kHairs)]);
                // A little behind the seat to its left, so that a block on its feet ripples.
                const float phase =
                    2.0F * std::numbers::pi_v<float> *
                    (static_cast<float>(frame - 1) / CrowdPictures::kCheerFrames +
                     0.09F * static_cast<float>(s) + static_cast<float>((h >> 24U) & 0x3U) / 8.0F);
                // Lift runs from 0 to 1. With no seat offset, frames 1 to 4 are a quarter turn
                // apart and give 0.5, 1, 0.5 and 0, so the cheer loops without a jump.
                const float lift = frame == 0 ? 0.0F : 0.5F + 0.5F * std::sin(phase);
                const float grow = 1.0F + 0.12F * lift;
                blobs.push_back({0.0F, 0.06F, 0.34F * grow, 0.24F * grow, shirt});
                if (frame > 0) {
                    // Negative y is toward the pitch, so the hands reach from 0.1 to 0.32 seat
                    // units forward.
                    const float reach = -0.1F - 0.22F * lift;
                    blobs.push_back({-0.3F, reach, 0.08F, 0.08F, skin});
                    blobs.push_back({0.3F, reach, 0.08F, 0.08F, skin});
                }
                const float nod = -0.05F * lift;
                // Later blobs cover earlier ones: the hair goes last and sits a little behind the
                // head, which leaves a strip of face on the pitch side.
                blobs.push_back({0.0F, -0.04F + nod, 0.15F * grow, 0.15F * grow, skin});
                blobs.push_back({0.0F, nod, 0.13F * grow, 0.11F * grow, hair});
            }
            // Seat units: x across, y back from the pitch; the front row is at the bottom.
            for (int py = 0; py < P; ++py) {
                const float y = 0.5F - (static_cast<float>(py) + 0.5F) / P;
                for (int px = 0; px < P; ++px) {
                    const float x = (static_cast<float>(px) + 0.5F) / P - 0.5F;
                    Rgb c = py >= P - 2 ? edge : step;
                    for (const Blob& b : blobs) {
                        const float dx = (x - b.cx) / b.rx;
                        const float dy = (y - b.cy) / b.ry;
                        // Roughly the distance in pixels inside the blob's outline, negative
                        // outside it. At the middle of a seated shirt it is 0.24 * 16 = 3.84, full
                        // cover; on the outline it is 0 and the cover is one half.
                        const float d = (1.0F - std::hypot(dx, dy)) * std::min(b.rx, b.ry) * P;
                        const float cover = std::clamp(d + 0.5F, 0.0F, 1.0F);
                        c = c.MixedWith(b.color, cover);
                    }
                    // Image rows run downward, so seat row 0 goes lowest: in a block of 3 rows its
                    // pixels start 32 below top.
                    const int row = top + (rows - 1 - r) * P + py;
                    pixels[static_cast<std::size_t>(row * width + s * P + px)] = c.Pixel();
                }
            }
        }
    }
}

}  // namespace

std::shared_ptr<const engine::Sprite> CrowdPictures::Block(int seats, int rows, int look,
                                                           Facing facing) {
    const int across = seats * kPixelsPerSeat;
    const int deep = rows * kPixelsPerSeat;
    const bool sideways = facing == Facing::Left || facing == Facing::Right;
    // Ten seats by three rows take 160 by 48 pixels a frame: facing down the whole picture is 160
    // by 240, facing left it is 48 by 800.
    const int width = sideways ? deep : across;
    const int frameHeight = sideways ? across : deep;
    const int height = frameHeight * (1 + kCheerFrames);
    const std::string name = "Match/Publico/" + std::to_string(seats) + "x" + std::to_string(rows) +
                             "/" + std::to_string(look) + "/" +
                             std::to_string(static_cast<int>(facing));
    return std::make_shared<const engine::Sprite>(
        engine::Sprite::Deferred(name, width, height, [=] {
            // One scratch buffer serves all the frames because PaintFrame writes every pixel of
            // it.
            std::vector<std::uint32_t> frame(static_cast<std::size_t>(across * deep));
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
            for (int f = 0; f <= kCheerFrames; ++f) {
                PaintFrame(frame, across, 0, seats, rows, look, f);
                // Turned so that the front row lies along the pitch's side.
                for (int y = 0; y < deep; ++y) {
                    for (int x = 0; x < across; ++x) {
                        int tx = x;
                        int ty = y;
                        // Each case is a rotation, not a mirror image. The front row, y = deep -
                        // 1, lands at ty = 0 for Up, tx = 0 for Left and tx = deep - 1 for Right.
                        switch (facing) {
                            case Facing::Down:
                                break;
                            case Facing::Up:
                                tx = across - 1 - x;
                                ty = deep - 1 - y;
                                break;
                            case Facing::Left:
                                tx = deep - 1 - y;
                                ty = x;
                                break;
                            case Facing::Right:
                                tx = y;
                                ty = across - 1 - x;
                                break;
                        }
                        pixels[static_cast<std::size_t>((f * frameHeight + ty) * width + tx)] =
                            frame[static_cast<std::size_t>(y * across + x)];
                    }
                }
            }
            return engine::Sprite(name, width, height, std::move(pixels));
        }));
}

}  // namespace match
