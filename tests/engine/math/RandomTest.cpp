/*
 * Checks that the seeded generator is repeatable, keeps its bounds and spreads its values evenly.
 * Each test seeds its own generators, so the draws are the same on each run and the statistical
 * limits cannot fail by chance from one run to the next. Adding or moving a draw shifts the values
 * that later checks in that test receive.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

TEST(Random, SameSeedSameSequenceEverywhere) {
    Engine::Random a(42);
    Engine::Random b(42);
    Engine::Random c(43);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextUInt());
        ASSERT_EQ(first.back(), b.NextUInt());
    }
    int same = 0;
    for (const std::uint32_t value : first) {
        // The other seed is compared position by position. Equal 32-bit values are rare but
        // possible, so a couple of matches are tolerated.
        same += value == c.NextUInt() ? 1 : 0;
    }
    EXPECT_LT(same, 3);
    // Pinned values: a change here changes every seeded game.
    Engine::Random pinned(1);
    // Braces evaluate their elements from left to right, so the three draws land in order;
    // function arguments would not guarantee that.
    const std::array<std::uint32_t, 3> expected{pinned.NextUInt(), pinned.NextUInt(), pinned.NextUInt()};
    EXPECT_EQ(expected, (std::array<std::uint32_t, 3>{1412771199U, 1791099446U, 124312908U}));
}

TEST(Random, RangesKeepTheirBounds) {
    Engine::Random random(7);
    std::array<int, 5> counts{};
    float low = 1;
    float high = 0;
    for (int i = 0; i < 20000; ++i) {
        const int n = random.Range(3, 8);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 8);
        ++counts[static_cast<std::size_t>(n - 3)];
        const float f = random.Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const float v = random.Value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        // With reversed bounds the first is still included and the second excluded, so the
        // possible results are 3, 4 and 5.
        const int reversed = random.Range(5, 2);
        ASSERT_GT(reversed, 2);
        ASSERT_LE(reversed, 5);
    }
    for (const int count : counts) {
        // 20000 draws over five values average 4000 each, and 300 is more than five standard
        // deviations.
        EXPECT_NEAR(count, 4000, 300);
    }
    // About 20 of the 20000 draws should fall below 0.001, and as many above 0.999.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
    // The width of this range does not fit in an int, so computing it as max - min in int would
    // overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, PointsInTheDiscAndOnTheSphere) {
    Engine::Random random(9);
    glm::vec3 sum(0);
    for (int i = 0; i < 5000; ++i) {
        const glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        const glm::vec3 q = random.OnUnitSphere();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
        sum += q;
    }
    // Spread evenly: the mean of the sphere points sits near the centre.
    EXPECT_LT(std::abs(sum.x / 5000), 0.05f);
    EXPECT_LT(std::abs(sum.y / 5000), 0.05f);
    EXPECT_LT(std::abs(sum.z / 5000), 0.05f);
}

TEST(Random, ShuffleIsAPermutationStableForTheSeed) {
    std::vector<int> a(50);
    std::iota(a.begin(), a.end(), 0);
    std::vector<int> b = a;
    Engine::Random first(5);
    Engine::Random second(5);
    first.Shuffle(a);
    second.Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::ranges::sort(sorted);
    std::vector<int> identity(50);
    std::iota(identity.begin(), identity.end(), 0);
    // Sorting back to 0 to 49 shows that no element was lost or doubled.
    EXPECT_EQ(sorted, identity);
    // A shuffle that did nothing would pass the checks above.
    EXPECT_NE(a, identity);
    std::array<int, 1> single{7};
    first.Shuffle(single);
    EXPECT_EQ(single[0], 7);
}
