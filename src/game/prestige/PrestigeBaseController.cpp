/*
 * Switches scene objects on and off so that the base shows the looks for a number of prestiges.
 * SetPrestigeLevel asks ShownIndex for one index per set, then walks the whole set, so looks left
 * over from an earlier count are hidden in the same pass. Nothing is remembered between calls.
 */
#include "game/prestige/PrestigeBaseController.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::PrestigeBaseController)

namespace Game {

namespace {

// An unset or dead reference is skipped, so a list may have gaps.
void Show(const Engine::Ref<Engine::Transform>& look, bool shown) {
    if (Engine::Transform* live = look.Get())
        live->GetSceneObject().SetActive(shown);
}

} // namespace

void PrestigeBaseController::PrestigeLevel::Describe(Engine::RecordBuilder<PrestigeLevel>& record) {
    record.Field("prestigeObjects", &PrestigeLevel::prestigeObjects);
}

void PrestigeBaseController::GroundObject::Describe(Engine::RecordBuilder<GroundObject>& record) {
    record.Field("firstGround", &GroundObject::firstGround)
        .Field("secondGround", &GroundObject::secondGround);
}

void PrestigeBaseController::PrestigeLevelGround::Describe(
    Engine::RecordBuilder<PrestigeLevelGround>& record) {
    record.Field("groundObjects", &PrestigeLevelGround::groundObjects);
}

void PrestigeBaseController::Describe(Engine::TypeBuilder<PrestigeBaseController>& type) {
    type.Field("prestigeLevels", &PrestigeBaseController::prestigeLevels)
        .Field("prestigleLevelGround", &PrestigeBaseController::prestigleLevelGround);
}

int PrestigeBaseController::ShownIndex(int count, int prestiges) {
    if (count <= 0)
        return -1;
    // With 3 looks, counts 0, 1 and 2 give their own index and 7 gives 2.
    return prestiges < count ? prestiges : count - 1;
}

void PrestigeBaseController::SetPrestigeLevel(int prestiges, bool laterHangarsUnlocked) {
    for (const PrestigeLevel& level : prestigeLevels) {
        // Worked out for each set, since sets may differ in length: at 3 prestiges a set of 2
        // shows index 1 while a set of 5 shows index 3.
        const int shown = ShownIndex(static_cast<int>(level.prestigeObjects.size()), prestiges);
        for (std::size_t i = 0; i < level.prestigeObjects.size(); ++i)
            Show(level.prestigeObjects[i], static_cast<int>(i) == shown);
    }
    const std::vector<GroundObject>& grounds = prestigleLevelGround.groundObjects;
    const int shown = ShownIndex(static_cast<int>(grounds.size()), prestiges);
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        const bool chosen = static_cast<int>(i) == shown;
        Show(grounds[i].firstGround, chosen && !laterHangarsUnlocked);
        Show(grounds[i].secondGround, chosen && laterHangarsUnlocked);
    }
}

} // namespace Game
