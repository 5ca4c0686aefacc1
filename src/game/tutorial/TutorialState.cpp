/*
 * Gives tutorial steps, conditions and actions their default behaviour and reads references to
 * them from content. A step keeps its controller from Setup, and Start then uses it to set the
 * input, text and pose. The base condition passes at once and the base action does nothing, so
 * derived types supply the real tests and effects.
 */
#include "game/tutorial/TutorialState.h"

#include "engine/types/Register.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/TutorialConditions.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"

VANTREL_REGISTER(Game::Tutorial::TutorialCondition)
VANTREL_REGISTER(Game::Tutorial::TutorialAction)
VANTREL_REGISTER(Game::Tutorial::TutorialState)

namespace Game::Tutorial {

bool TutorialCondition::GetIsVerified(TutorialController&) { return true; }

void TutorialAction::Execute(TutorialController&) {}

void TutorialState::Describe(Engine::TypeBuilder<TutorialState>& type) {
    type.Field("id", &TutorialState::id)
        .Field("inputEnabled", &TutorialState::inputEnabled)
        .Field("characterPose", &TutorialState::characterPose)
        .Field("conditions", &TutorialState::conditions)
        .Field("actions", &TutorialState::actions);
}

void TutorialState::Setup(TutorialController& owner) { controller = &owner; }

void TutorialState::Start() {
    TutorialController* owner = controller.Get();
    // Without an earlier Setup there is no controller, and the input, text and pose stay as they
    // were.
    if (!owner)
        return;
    owner->Game().SetInputEnabled(inputEnabled);
    owner->SetText(id);
    owner->SetCharacterPose(characterPose);
}

bool TutorialState::NeedsTap() const {
    // The cast also accepts types derived from the tap condition, and it gives null for an empty
    // reference, so empty entries are passed over.
    for (const Engine::Ref<TutorialCondition>& condition : conditions)
        if (dynamic_cast<const TutorialConditionTap*>(condition.Get()))
            return true;
    return false;
}

void ReadValue(Engine::Ref<TutorialCondition>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context) {
    // A static_cast does no check of its own, so the type passed to ReadTutorialAsset has to match
    // the type cast to, here and in the overloads below.
    value =
        static_cast<TutorialCondition*>(ReadTutorialAsset(node, context, TutorialCondition::StaticType()));
}

void ReadValue(Engine::Ref<TutorialAction>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context) {
    value = static_cast<TutorialAction*>(ReadTutorialAsset(node, context, TutorialAction::StaticType()));
}

void ReadValue(Engine::Ref<TutorialState>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context) {
    value = static_cast<TutorialState*>(ReadTutorialAsset(node, context, TutorialState::StaticType()));
}

} // namespace Game::Tutorial
