/*
 * Looks themes up by name, by upgrade and by area, and tells by the icon which one came back.
 */
#include "game/menus/ThemeCollection.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Game {

TEST(ThemeCollection, ALookUpFindsTheFirstMatchOrFallsBackToTheFirstTheme) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    auto& collection = Engine::DataAsset::Create<ThemeCollection>();
    // An empty collection has no first theme to fall back to, so this check must run before the
    // themes are set.
    EXPECT_THROW((void)collection.GetTheme("Any"), Engine::InvalidOperationError);
    const auto upgrade = [](int value) { return static_cast<Template::IdleUpgrade>(value); };
    const auto area = [](int value) { return static_cast<Template::AreaId>(value); };
    // The last two themes share all their keys, so "b" proves that the first match wins. "a" can
    // only be the fallback, as no look-up below uses the first theme's own keys.
    collection.themes = {{"First", upgrade(11), area(22), "a", "", {}, {}},
                         {"Second", upgrade(9), area(18), "b", "", {}, {}},
                         {"Second", upgrade(9), area(18), "c", "", {}, {}}};
    EXPECT_EQ(collection.GetTheme("Second").themeIcon, "b");
    EXPECT_EQ(collection.GetTheme(upgrade(9)).themeIcon, "b");
    EXPECT_EQ(collection.GetTheme(area(18)).themeIcon, "b");
    EXPECT_EQ(collection.GetTheme("Missing").themeIcon, "a");
    EXPECT_EQ(collection.GetTheme(upgrade(0)).themeIcon, "a");
    EXPECT_EQ(collection.GetTheme(area(0)).themeIcon, "a");
}

} // namespace Game
