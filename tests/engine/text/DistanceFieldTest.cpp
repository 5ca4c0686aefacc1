#include "engine/text/DistanceField.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

constexpr int Spread = 8;

// A 20 x 20 coverage with a solid 10 x 10 square from (5, 5), its right edge half covered.
std::vector<std::uint8_t> Square() {
    std::vector<std::uint8_t> coverage(20 * 20, 0);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            coverage[y * 20 + x] = x == 14 ? 128 : 255;
    return coverage;
}

// The field's value at a signed distance (positive inside), as the text shader reads it.
float Expected(float inside) { return std::clamp(128.0f + inside * 128.0f / Spread, 0.0f, 255.0f); }

TEST(DistanceFieldTest, ValuesFollowTheEuclideanDistanceToTheOutline) {
    const auto coverage = Square();
    const Bitmap field = DistanceFieldFromCoverage(coverage.data(), 20, 20, 20, Spread);
    ASSERT_EQ(field.width, 20 + 2 * Spread);
    ASSERT_EQ(field.height, 20 + 2 * Spread);
    const auto at = [&](int x, int y) { return static_cast<float>(*field.At(x + Spread, y + Spread)); };
    struct Case {
        int x, y;
        float inside; // signed distance of the texel's centre to the square's outline
        const char* where;
    };
    const Case cases[] = {
        {9, 9, 4.5f, "near the middle"},
        {5, 9, 0.5f, "just inside the left edge"},
        {2, 9, -2.5f, "three texels left of the square"},
        {2, 2, -std::sqrt(2.0f) * 3.0f + 0.5f, "off the corner, along the diagonal"},
        {14, 9, 0.0f, "on the half-covered edge"},
        {-7, 9, -11.5f, "beyond the spread"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(at(c.x, c.y), Expected(c.inside), 9.0f) << c.where;
}

TEST(DistanceFieldTest, EmptyCoverageIsOutsideEverywhere) {
    const std::vector<std::uint8_t> coverage(6 * 4, 0);
    const Bitmap field = DistanceFieldFromCoverage(coverage.data(), 6, 4, 6, Spread);
    for (std::uint8_t value : field.pixels)
        ASSERT_EQ(value, 0);
}

TEST(DistanceFieldTest, APitchWiderThanTheRowIsRespected) {
    std::vector<std::uint8_t> coverage(4 * 8, 7); // rows of 4 in a pitch of 8; the padding is noise
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            coverage[y * 8 + x] = 255;
    const Bitmap field = DistanceFieldFromCoverage(coverage.data(), 4, 4, 8, Spread);
    EXPECT_GT(*field.At(Spread + 1, Spread + 1), 128);
    EXPECT_EQ(*field.At(Spread + 1, Spread + 1), *field.At(Spread + 2, Spread + 2))
        << "symmetric about the centre";
}

} // namespace
} // namespace Engine
