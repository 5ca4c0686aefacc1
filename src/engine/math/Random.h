#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <ranges>

namespace Engine {

/// A deterministic source of chance (PCG32). The same seed gives the same sequence on every machine and
/// build: only integer steps, exact float arithmetic and square roots are used, never the C library's
/// trigonometry. The application owns one; tests make their own.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// The next 32 raw bits.
    [[nodiscard]] std::uint32_t NextUInt();
    /// A float in [0, 1], both ends included.
    [[nodiscard]] float Value01();
    /// A float in [min, max], both ends included.
    [[nodiscard]] float Range(float min, float max);
    /// An integer in [min, max): `max` is excluded. An empty range gives `min`; with max < min, one in (max,
    /// min].
    [[nodiscard]] int Range(int min, int max);
    /// A point inside the unit disc, uniformly spread.
    [[nodiscard]] glm::vec2 InsideUnitCircle();
    /// A point on the unit sphere, uniformly spread.
    [[nodiscard]] glm::vec3 OnUnitSphere();

    /// Puts `items` in a random order (Fisher-Yates); the same seed gives the same order.
    template <std::ranges::random_access_range Items>
    void Shuffle(Items&& items) {
        auto first = std::ranges::begin(items);
        for (auto i = static_cast<std::uint32_t>(std::ranges::size(items)); i > 1; --i) {
            std::ranges::iter_swap(first + (i - 1), first + Below(i));
        }
    }

private:
    /// An integer in [0, bound), without bias; bound must be positive.
    [[nodiscard]] std::uint32_t Below(std::uint32_t bound);
    /// A float in [-1, 1].
    [[nodiscard]] float Signed();

    std::uint64_t state = 0;
};

} // namespace Engine
