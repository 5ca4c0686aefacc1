/*
 * Checks which sprite pixel lies under a point of an image's rectangle when the sprite is
 * stretched, sliced or tiled.
 */
#include "engine/ui/graphics/UiImage.h"

#include "engine/sprite/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(UiImage, ThePixelUnderAPointFollowsHowTheSpriteFillsItsRectangle) {
    // A 40 x 40 sprite with 10-pixel borders, one pixel to a unit, in a 100 x 100 rectangle whose
    // lower left is at (-50, -50).
    Sprite sprite;
    sprite.rect = {0, 0, 40, 40};
    sprite.border = {10, 10, 10, 10};
    const Rect area{-50, -50, 100, 100};
    using Type = UiImage::ImageType;
    struct Case {
        const char* what;
        Type type;
        Rect area;
        glm::vec2 local;
        glm::vec2 pixel;
    };
    // In the stretched centre, x = -20 is 30 units from the left, 20 into a centre of 80 units
    // that shows 20 pixels: 10 + 20 / 80 * 20 = 15. Tiled, x = -15 is 25 into the centre, 5 past
    // one tile, again 15.
    for (const Case& c : {
             Case{"stretched", Type::Simple, area, {0, 25}, {20, 30}},
             Case{"filled is stretched", Type::Filled, area, {-25, -50}, {10, 0}},
             Case{"sliced, in the lower left border", Type::Sliced, area, {-45, -45}, {5, 5}},
             Case{"sliced, in the upper right border", Type::Sliced, area, {45, 45}, {35, 35}},
             Case{"sliced, the centre stretched", Type::Sliced, area, {-20, 0}, {15, 20}},
             Case{"tiled, the centre repeated", Type::Tiled, area, {-15, 0}, {15, 10}},
             Case{"sliced, borders shrunk to fit", Type::Sliced, Rect{0, 0, 10, 10}, {2.5f, 7.5f}, {5, 35}},
         }) {
        EXPECT_EQ(UiImage::SpritePixelUnder(c.local, c.area, sprite, c.type, 1), c.pixel) << c.what;
    }
    // x is 35 units in, 15 past the border, or 7.5 pixels: 10 + 7.5 = 17.5.
    EXPECT_EQ(UiImage::SpritePixelUnder({-15, 0}, area, sprite, Type::Tiled, 0.5f), glm::vec2(17.5f, 25))
        << "at half a pixel a unit the borders are 20 units and a tile 40";
}

} // namespace Engine
