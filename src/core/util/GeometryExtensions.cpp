/*
 * Compares, projects, rotates and randomly draws 3D vectors. The random overloads lean on one
 * another: an extent or a pair of scalars is turned into two corner vectors, and the box form adds
 * such a draw to the centre.
 */
#include "core/util/GeometryExtensions.h"

#include "engine/math/Mathf.h"

#include <glm/geometric.hpp>

namespace Torvane {

namespace Vector3Extensions {

bool Approximately(glm::vec3 a, glm::vec3 b) {
    return Engine::Mathf::Approximately(a.x, b.x) && Engine::Mathf::Approximately(a.y, b.y) &&
           Engine::Mathf::Approximately(a.z, b.z);
}

float InverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 value) {
    const glm::vec3 span = b - a;
    // Dividing by the squared length makes b come out as 1: with a = (0,0,0), b = (2,0,0) and
    // value (1,5,0) this is 2 / 4 = 0.5.
    return glm::dot(value - a, span) / glm::dot(span, span);
}

} // namespace Vector3Extensions

namespace QuaternionExtensions {

glm::vec3 GetForward(glm::quat rotation) { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

} // namespace QuaternionExtensions

namespace RandomExtensions {

glm::vec3 Range(Engine::Random& random, glm::vec3 extents) { return Range(random, -extents, extents); }

glm::vec3 Range(Engine::Random& random, glm::vec3 a, glm::vec3 b) {
    // Separate statements fix the order in which the generator is advanced.
    const float x = random.Range(a.x, b.x);
    const float y = random.Range(a.y, b.y);
    const float z = random.Range(a.z, b.z);
    return {x, y, z};
}

glm::vec3 Range(Engine::Random& random, float a, float b) {
    return Range(random, glm::vec3(a), glm::vec3(b));
}

glm::vec3 insideBounds(Engine::Random& random, const Engine::Bounds& bounds) {
    return bounds.Centre() + Range(random, bounds.Size() * 0.5f);
}

} // namespace RandomExtensions

} // namespace Torvane
