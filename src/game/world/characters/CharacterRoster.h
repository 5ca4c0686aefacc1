#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <array>
#include <cstdint>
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
    /// The tutorial has set the soldiers walking again since it last stopped them. A station then no
    /// longer keeps the tutorial's recruit still: nothing would ever set it walking.
    bool soldiersLetGo = false;
    /// Products paid by each area, and heads let through by each gate, since the run began; indexed
    /// by area id. What tools read to tell that every part of the base keeps working.
    std::array<std::uint64_t, 32> served{};

    static CharacterRoster& Of(Engine::Application& app);
};

} // namespace Game
