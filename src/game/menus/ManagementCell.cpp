/*
 * Passes a press on the row to its menu, plays "Bought" only when the menu reports a purchase, and
 * marks a row under construction with tape and a glint.
 */
#include "game/menus/ManagementCell.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "game/menus/GameMenu.h"

VANTREL_REGISTER(Game::ManagementCell)

namespace Game {

void ManagementCell::Describe(Engine::TypeBuilder<ManagementCell>& type) {
    type.Field("constructionTape", &ManagementCell::constructionTape);
}

void ManagementCell::SetIsConstructionCell(bool value) {
    if (value != isConstructionCell) {
        isConstructionCell = value;
        if (Engine::Transform* tape = constructionTape.Get())
            tape->GetSceneObject().SetActive(value);
    }
    // Set on every call, not just on a change, so an animator that has started afresh gets its
    // glint back.
    SetAnimatorBool("Glint", value);
}

void ManagementCell::UpdateState() { ShowStateCompletingOnce(); }

void ManagementCell::TriggerBuy() {
    GameMenu* menu = gameMenu.Get();
    if (menu && menu->BuyPressed(*this, ButtonPosition(), idleUpgrade))
        SetAnimatorTrigger("Bought");
}

} // namespace Game
