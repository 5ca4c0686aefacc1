/*
 * Checks how a regiment lays out its places and how a controller fills one regiment after another.
 * Characters passed to Add walk to their places; when a regiment is full and everyone stands in
 * place, it marches along the controller's path and is destroyed together with its characters.
 * Later arrivals go to the next regiment, which becomes the current one.
 */
#include "game/world/spawner/Regiment.h"

#include "../WorldFixture.h"
#include "engine/world/SplinePath.h"
#include "game/world/spawner/RegimentController.h"

namespace {

using GameTests::WorldFixture;
using RegimentTest = WorldFixture;

TEST_F(RegimentTest, SlotsMakeABlockCentredOnTheRegimentWithRowZeroInFront) {
    Game::Regiment& regiment = Engine::SceneObject::Create("Regiment").AddComponent<Game::Regiment>();
    // Three rows of five, with 1.5 between neighbours.
    regiment.Configure(3, 5, 1.5f, 1, nullptr, nullptr);
    struct Case {
        int index;
        glm::vec3 expected;
    };
    // Index 14 is row 14 / 5 = 2 and column 14 % 5 = 4, so x = (4 - 2) * 1.5 = 3 and z = (1 - 2) *
    // 1.5 = -1.5. Index 7 is row 1, column 2, the centre of the block.
    for (const Case& each :
         {Case{0, {-3, 0, 1.5f}}, Case{4, {3, 0, 1.5f}}, Case{7, {0, 0, 0}}, Case{14, {3, 0, -1.5f}}})
        EXPECT_NEAR(glm::distance(regiment.GetPosition(each.index), each.expected), 0, 1e-4f) << each.index;
    EXPECT_EQ(regiment.Capacity(), 15);
}

TEST_F(RegimentTest, TheFifteenthGraduateCompletesARegimentWhichMarchesOffAndIsGone) {
    Engine::SceneObject& march = Engine::SceneObject::Create("March");
    auto& path = march.AddComponent<Engine::SplinePath>();
    path.SetPoints({{0, 0, 0}, {0, 0, 10}});
    Engine::SceneObject& holder = Engine::SceneObject::Create("Parade");
    holder.SetActive(false);
    auto& controller = holder.AddComponent<Game::RegimentController>();
    auto* field = controller.Type().FindField("path");
    *static_cast<Engine::Ref<Engine::SplinePath>*>(
        field->address(static_cast<Engine::Object*>(&controller))) = &path;
    holder.SetActive(true);
    controller.SetEnabled(true);
    std::vector<Engine::Ref<Game::Character>> graduates;
    // One more than a regiment holds, so that the last graduate has to open a second one.
    for (int i = 0; i < 16; ++i) {
        // Starts form a grid four wide: i = 5 gives x = 1 - 2 = -1 and z = -6 - 1 = -7.
        Game::Character& each =
            Walker({static_cast<float>(i % 4) - 2, 0, -6.0f - static_cast<float>(i / 4)}, 6);
        ASSERT_TRUE(controller.Add(each));
        graduates.emplace_back(each);
    }
    ASSERT_TRUE(
        RunUntil([&] { return controller.CurrentRegiment() && controller.CurrentRegiment()->Count() == 1; }));
    // An engine reference, not a plain pointer: it turns false once the regiment is destroyed,
    // which the wait below relies on.
    Engine::Ref<Game::Regiment> full;
    // The full regiment is no longer the controller's current one, so it is looked up among all of
    // them.
    for (Game::Regiment* each : app.FindAll<Game::Regiment>(true))
        if (each->IsFull())
            full = each;
    ASSERT_TRUE(full);
    EXPECT_TRUE(RunUntil([&] { return full->Ready(); })) << "it graduates once everyone stands in place";
    EXPECT_TRUE(RunUntil([&] { return !full; }, 40)) << "it marches to the end of its path and is gone";
    int left = 0;
    for (const auto& each : graduates)
        left += static_cast<bool>(each);
    EXPECT_EQ(left, 1) << "the regiment took its fifteen along; the sixteenth starts the next";
    EXPECT_TRUE(app.Errors().empty());
}

} // namespace
