#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Engine {

enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };

/// A rectangle in layout units or screen pixels: x and y are its lower-left corner, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static Rect MinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    [[nodiscard]] glm::vec2 Min() const { return {x, y}; }
    [[nodiscard]] glm::vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] glm::vec2 Size() const { return {width, height}; }
    [[nodiscard]] glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] float XMax() const { return x + width; }
    [[nodiscard]] float YMax() const { return y + height; }
    /// Edges included, so that a press on a shared edge reaches something.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    /// The common part; empty (zero size) when they do not meet.
    [[nodiscard]] Rect Intersect(const Rect& other) const {
        const glm::vec2 low = glm::max(Min(), other.Min());
        const glm::vec2 high = glm::max(low, glm::min(Max(), other.Max()));
        return MinMax(low, high);
    }
    [[nodiscard]] float Along(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

[[nodiscard]] inline int Index(Axis axis) { return static_cast<int>(axis); }

} // namespace Engine
