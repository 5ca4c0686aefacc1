#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/Navigation.h"
#include "game/world/characters/Character.h"

#include <gtest/gtest.h>

namespace GameTests {

/// A flat walking surface and helpers to put soldiers and things on it.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() { Engine::SceneObject::Create("Ground").AddComponent<Engine::NavigationSurface>(); }

    void Frames(int count, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(seconds);
    }

    /// Runs frames until `done` holds or `limit` seconds pass; true when it held.
    template <typename Condition>
    bool RunUntil(Condition done, double limit = 30) {
        for (double t = 0; t < limit; t += 1.0 / 30) {
            if (done())
                return true;
            app.RunFrame(1.0 / 30);
        }
        return done();
    }

    template <typename T = Game::Character>
    T& Walker(glm::vec3 at, float speed = 4) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Walker");
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        auto& agent = object.AddComponent<Engine::NavigationAgent>();
        agent.SetSpeed(speed);
        T& character = object.AddComponent<T>();
        object.SetActive(true);
        return character;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace GameTests
