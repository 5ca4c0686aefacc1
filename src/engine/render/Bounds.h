#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace Engine {

/// An axis-aligned box in metres. A default box is empty: it contains nothing and grows to fit.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    [[nodiscard]] bool IsEmpty() const { return min.x > max.x; }
    [[nodiscard]] glm::vec3 Centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 Size() const { return IsEmpty() ? glm::vec3(0) : max - min; }
    void Include(glm::vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after `transform`; empty stays empty.
    [[nodiscard]] Bounds Transformed(const glm::mat4& transform) const;
};

} // namespace Engine
