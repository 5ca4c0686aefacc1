#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <vector>

namespace Engine {
class Application;
}

namespace Game {

class Character;

/// What all characters of one run share: the object they live under and the soldiers among them.
struct CharacterRoster {
    Engine::Ref<Engine::SceneObject> root;
    std::vector<Engine::Ref<Character>> soldiers;
    /// The tutorial holds every walker; they then show no walking.
    bool allAgentsPaused = false;

    static CharacterRoster& Of(Engine::Application& app);
};

} // namespace Game
