/*
 * Switches the guide's drawings so that the child of `poses` named after the wanted pose shows and
 * its siblings do not.
 */
#include "game/tutorial/TutorialCharacter.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::Tutorial::TutorialCharacter)
VANTREL_ENUM(Game::Tutorial::TutorialCharacter::Pose, pose_01, pose_02, pose_03, pose_04, pose_05, pose_06,
             pose_07)

namespace Game::Tutorial {

const char* Name(TutorialCharacter::Pose pose) {
    // In the enum's order, since the value is the index; the range check keeps a cast value such
    // as 7 from reading past the end.
    static constexpr const char* names[] = {"pose_01", "pose_02", "pose_03", "pose_04",
                                            "pose_05", "pose_06", "pose_07"};
    const auto index = static_cast<int>(pose);
    return index >= 0 && index < 7 ? names[index] : "";
}

void TutorialCharacter::Describe(Engine::TypeBuilder<TutorialCharacter>& type) {
    type.Field("poses", &TutorialCharacter::poses);
}

void TutorialCharacter::SetPose(Pose pose) {
    Engine::Transform* root = poses.Get();
    if (!root)
        return;
    const std::string wanted = Tutorial::Name(pose);
    // A pose without a child of its name hides them all.
    for (Engine::Transform* child : root->Children())
        child->GetSceneObject().SetActive(child->GetSceneObject().Name() == wanted);
}

} // namespace Game::Tutorial
