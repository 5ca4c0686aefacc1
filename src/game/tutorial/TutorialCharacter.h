#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class Transform;
}

namespace Game::Tutorial {

/// The drawn guide beside the tutorial's text: one child of `poses` per pose, named after it, and
/// only the current one shows.
class TutorialCharacter : public Engine::Component {
    VANTREL_TYPE(TutorialCharacter, Engine::Component)
public:
    enum class Pose {
        pose_01 = 0,
        pose_02 = 1,
        pose_03 = 2,
        pose_04 = 3,
        pose_05 = 4,
        pose_06 = 5,
        pose_07 = 6
    };

    Engine::Ref<Engine::Transform> poses;

    void SetPose(Pose pose);

private:
    static void Describe(Engine::TypeBuilder<TutorialCharacter>& type);
};

[[nodiscard]] const char* Name(TutorialCharacter::Pose pose);

} // namespace Game::Tutorial
