#pragma once

#include "engine/render/Bounds.h"

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class RenderTarget;

/// The six planes of a view volume, facing inwards.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    [[nodiscard]] static Frustum FromMatrix(const glm::mat4& viewProjection);
    /// False only when the box lies wholly outside one plane; an empty box is never seen.
    [[nodiscard]] bool Intersects(const Bounds& bounds) const;
};

/// A point of view: left-handed, looking along its +z. Sizes are in metres and degrees.
struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    float fieldOfView = 20.0f;      // vertical, degrees: a long lens flattens the diorama
    float orthographicSize = 10.0f; // half the view's height, metres
    float nearPlane = 1.0f;
    float farPlane = 400.0f;
    std::uint32_t layerMask = 0xFFFFFFFFu; // bit n draws items on layer n
    glm::vec4 clearColour{0.53f, 0.78f, 0.92f, 1.0f};
    bool clear = true;
    const RenderTarget* target = nullptr; // null draws to the window

    /// Looks at `focus` from `distance` metres, `pitch` degrees down and turned `yaw` degrees.
    [[nodiscard]] static Camera Diorama(glm::vec3 focus, float distance, float pitch = 50.0f,
                                        float yaw = 45.0f);

    [[nodiscard]] glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::mat4 View() const;
    /// `aspect` is width over height.
    [[nodiscard]] glm::mat4 Projection(float aspect) const;
};

} // namespace Engine
