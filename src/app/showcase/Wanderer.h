#pragma once

#include "engine/object/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class NavigationAgent;
}

namespace App {

/// Strolls about the start scene: walks to a random spot in its area, looks about for a moment, and
/// goes on. It shows the engine's walkers, models and animation working together.
class Wanderer : public Engine::Component {
    VANTREL_TYPE(Wanderer, Engine::Component)
public:
    void OnStarted() override;
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<Wanderer>& type);
    [[nodiscard]] glm::vec3 RandomSpot();

    glm::vec2 area{20, 20}; // half the width and depth of where it may go, metres
    float pause = 1.5f;     // seconds it stands at each spot, at most
    double resumeAt = 0;
    Engine::NavigationAgent* agent = nullptr;
};

} // namespace App
