#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Game {

class BuildingsController;
class IdleGameManager;

/// Once a second, counts the areas the player could buy now, in the order areas unlock, and shows
/// the number on the build button, with a pointer while it is above 0.
class Management : public Engine::Component {
    VANTREL_TYPE(Management, Engine::Component)
public:
    /// Seconds between two counts.
    static constexpr double Interval = 1;

    /// One count: the badge and the pointer follow the controller.
    void Refresh(BuildingsController& controller);
    [[nodiscard]] int Badge() const { return badge; }

    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<Management>& type);
    Engine::Routine Run();

    Engine::Ref<Engine::SceneObject> arrow;
    IdleGameManager* gameManager = nullptr;
    int badge = 0;
};

} // namespace Game
