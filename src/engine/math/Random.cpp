#include "engine/math/Random.h"

#include <cmath>

namespace Engine {

namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Increment = 1442695040888963407ULL;

} // namespace

Random::Random(std::uint64_t seed) {
    // Mixing the seed in after one step keeps small seeds (0, 1, 2) from starting alike.
    (void)NextUInt();
    state += seed;
    (void)NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = state;
    state = old * Multiplier + Increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (shifted >> rotation) | (shifted << ((32U - rotation) & 31U));
}

float Random::Value01() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(NextUInt() >> 8U) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = Value01();
    // This form gives exactly min at t = 0 and exactly max at t = 1.
    return min * (1.0f - t) + max * t;
}

int Random::Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span > 0) {
        return static_cast<int>(min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
    }
    if (span < 0) {
        return static_cast<int>(min - static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(-span))));
    }
    return min;
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the square keeps to exact arithmetic; on average 1.27 tries.
    for (;;) {
        const glm::vec2 p(Signed(), Signed());
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    // Marsaglia's method: a point in the disc lifted onto the sphere.
    for (;;) {
        const float a = Signed();
        const float b = Signed();
        const float s = a * a + b * b;
        if (s < 1.0f && s > 0.0f) {
            const float lift = 2.0f * std::sqrt(1.0f - s);
            return {a * lift, b * lift, 1.0f - 2.0f * s};
        }
    }
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32U);
}

float Random::Signed() { return Value01() * 2.0f - 1.0f; }

} // namespace Engine
