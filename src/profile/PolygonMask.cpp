/*
 * Scan-converts an outline into one byte per sample when built; Contains then only turns a point
 * into a cell index.
 */
#include "profile/PolygonMask.hpp"

#include <algorithm>
#include <cmath>

namespace profile {

PolygonMask::PolygonMask(const std::vector<engine::Vector2>& outline, int width, int height,
                         int samplesPerPixel)
    : columns_(width * samplesPerPixel),
      rows_(height * samplesPerPixel),
      samplesPerPixel_(samplesPerPixel),
      inside_(static_cast<std::size_t>(columns_ * rows_), 0) {
    const float step = 1.0F / static_cast<float>(samplesPerPixel);
    std::vector<float> crossings;
    for (int row = 0; row < rows_; ++row) {
        const float y = (static_cast<float>(row) + 0.5F) * step;
        crossings.clear();
        // j trails i by one and starts at the last point, which closes the outline.
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const engine::Vector2 a = outline[i];
            const engine::Vector2 b = outline[j];
            // Counting an end point on one side only keeps a shared corner from being counted
            // twice. Level edges never pass, so the division below cannot be by zero.
            if ((a.y > y) != (b.y > y)) {
                crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Even-odd: the samples between each pair of crossings are inside.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Keeps samples whose centre lies from the first crossing up to, but not including,
            // the second. With 2 samples per pixel, crossings at 0.5 and 1.5 give columns 1 to 2,
            // centred at 0.75 and 1.25.
            const int first = std::max(0, static_cast<int>(std::ceil(crossings[k] / step - 0.5F)));
            const int last = std::min(
                columns_ - 1, static_cast<int>(std::ceil(crossings[k + 1] / step - 0.5F)) - 1);
            for (int column = first; column <= last; ++column) {
                inside_[static_cast<std::size_t>(row * columns_ + column)] = 1;
            }
        }
    }
}

bool PolygonMask::Contains(float x, float y) const {
    // Rounding down sends -0.25 to column -1, which is rejected; a plain cast would give column 0.
    const int column = static_cast<int>(std::floor(x * static_cast<float>(samplesPerPixel_)));
    const int row = static_cast<int>(std::floor(y * static_cast<float>(samplesPerPixel_)));
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return false;
    }
    return inside_[static_cast<std::size_t>(row * columns_ + column)] != 0;
}

}  // namespace profile
