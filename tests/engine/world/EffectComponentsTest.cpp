/*
 * Runs particle emitters and trails for a number of frames and checks what they would draw. The
 * components enter themselves in a service of the application, and the fixture asks everything
 * listed there for its render items, so no renderer is needed. Switching an object off or on shows
 * in the next list at once, without a frame in between.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderItem.h"
#include "engine/world/Effects.h"

#include <gtest/gtest.h>

namespace {

class EffectComponents : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(1.0 / 30);
    }

    // Builds a new list on each call, so counts from an earlier look do not add up.
    Engine::RenderList Drawn() {
        Engine::RenderList list;
        for (const auto* each : app.GetServices().FindOrCreate<Engine::WorldEffects>().emitters)
            each->AppendItems(list);
        for (const auto* each : app.GetServices().FindOrCreate<Engine::WorldEffects>().trails)
            each->AppendItems(list);
        return list;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(EffectComponents, APuffPlaysOnceAtStartAndFadesAway) {
    auto& object = Engine::SceneObject::Create("Puff");
    auto& puff = object.AddComponent<Engine::ParticleEmitter>();
    Frames(1);
    ASSERT_TRUE(puff.IsAlive());
    EXPECT_EQ(Drawn().particles.size(), 1u);
    // Turns the lifetime from seconds into frames at 30 a second. The cast drops a fraction, and
    // the two extra frames make sure the end has passed.
    Frames(static_cast<int>(puff.Lifetime() * 30) + 2);
    EXPECT_FALSE(puff.IsAlive());
    EXPECT_TRUE(Drawn().particles.empty());
    puff.Play();
    Frames(1);
    EXPECT_TRUE(puff.IsAlive());
}

TEST_F(EffectComponents, AnEmitterThatIsSwitchedOffIsNeitherSteppedNorDrawn) {
    auto& object = Engine::SceneObject::Create("Puff");
    object.AddComponent<Engine::ParticleEmitter>();
    Frames(1);
    object.SetActive(false);
    EXPECT_TRUE(Drawn().particles.empty());
    object.SetActive(true);
    EXPECT_EQ(Drawn().particles.size(), 1u);
}

TEST_F(EffectComponents, ATrailFollowsItsObjectAndStartsAfreshWhenShownAgain) {
    auto& object = Engine::SceneObject::Create("Drone");
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    // Ten steps of half a unit, from x = 0 to 4.5, give the trail a new position in each frame.
    for (int i = 0; i < 10; ++i) {
        object.GetTransform().SetPosition({i * 0.5f, 2, 0});
        Frames(1);
    }
    ASSERT_EQ(Drawn().trails.size(), 1u);
    EXPECT_GT(Drawn().trails.front()->Points().size(), 5u);
    object.SetActive(false);
    // The jump happens while the object is hidden. Had the old points been kept, the trail would
    // stretch from 4.5 to 100 once shown.
    object.GetTransform().SetPosition({100, 2, 0});
    object.SetActive(true);
    EXPECT_TRUE(Drawn().trails.empty());
    trail.Clear();
}

} // namespace
