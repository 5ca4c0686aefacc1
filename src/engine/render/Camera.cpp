/*
 * Turns a camera into view and projection matrices, and a combined matrix into six planes that
 * tell whether a box can be seen. Everything is left-handed with clip depth from -w to w, so
 * FromMatrix fits the projections made here.
 */
#include "engine/render/Camera.h"

#include "engine/render/Model.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

Frustum Frustum::FromMatrix(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    Frustum frustum;
    // After the transpose, t[i] is row i of m, so t[3] + t[0] spells out x >= -w. The planes are
    // not normalised: Intersects may use the sign of its result, but not read it as a distance.
    frustum.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    for (const glm::vec4& plane : planes) {
        // The box's corner furthest along the plane's normal.
        const glm::vec3 corner(plane.x >= 0 ? bounds.max.x : bounds.min.x,
                               plane.y >= 0 ? bounds.max.y : bounds.min.y,
                               plane.z >= 0 ? bounds.max.z : bounds.min.z);
        if (glm::dot(glm::vec3(plane), corner) + plane.w < 0.0f)
            return false;
    }
    return true;
}

Camera Camera::Diorama(glm::vec3 focus, float distance, float pitch, float yaw) {
    Camera camera;
    camera.rotation = EulerDegrees({pitch, yaw, 0.0f});
    camera.position = focus - camera.Forward() * distance;
    // A distance of 40 gives planes at 10 and 160. The floor of 0.1 keeps the near plane off zero,
    // where a perspective matrix breaks down.
    camera.nearPlane = std::max(0.1f, distance * 0.25f);
    camera.farPlane = distance * 4.0f;
    return camera;
}

glm::mat4 Camera::View() const {
    return glm::inverse(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation));
}

glm::mat4 Camera::Projection(float aspect) const {
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
}

} // namespace Engine
