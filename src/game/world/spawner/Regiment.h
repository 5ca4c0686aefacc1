#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Animator;
class SplinePath;
} // namespace Engine

namespace Game {

class Character;

/// A block of graduates that lines up, graduates together, marches off along a path and is gone.
class Regiment : public Engine::Component {
    VANTREL_TYPE(Regiment, Engine::Component)
public:
    struct CharacterSlot {
        Engine::Ref<Character> character;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        bool isReady = false;
        /// Once ready, ready for good; until then the character's arrival, re-sent when it stopped short.
        bool Ready();
    };

    void OnCreated() override;
    void Update() override;

    void Add(Character& character);
    [[nodiscard]] glm::vec3 GetPosition(int index) const;
    [[nodiscard]] bool IsFull() const { return static_cast<int>(characterSlots.size()) == size; }
    void March();
    void UpdateTransform();
    /// Copies the layout the controller was authored with.
    void Configure(int rows, int columns, float spacing, float speed, Engine::SplinePath* path,
                   Engine::Animator* falloutAnimator);
    [[nodiscard]] int Count() const { return static_cast<int>(characterSlots.size()); }
    [[nodiscard]] int Capacity() const { return size; }
    [[nodiscard]] bool Ready() const { return ready; }

private:
    static void Describe(Engine::TypeBuilder<Regiment>& type);
    void Graduate();

    int rows = 3;
    int columns = 5;
    float spacing = 1.5f; // metres
    float speed = 1;      // metres of path a second
    Engine::Ref<Engine::SplinePath> path;
    Engine::Ref<Engine::Animator> falloutAnimator;
    int size = 0;
    std::vector<CharacterSlot> characterSlots;
    bool ready = false;
    float curDistance = 0;
    float delay = 0;
};

} // namespace Game
