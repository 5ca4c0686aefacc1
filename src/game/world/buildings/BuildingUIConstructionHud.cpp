#include "game/world/buildings/BuildingUIConstructionHud.h"

#include "engine/animation/Animator.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/world/buildings/Building.h"

VANTREL_REGISTER(Game::BuildingUIConstructionHud)

namespace Game {

void BuildingUIConstructionHud::Describe(Engine::TypeBuilder<BuildingUIConstructionHud>& type) {
    type.Field("timeText", &BuildingUIConstructionHud::timeText)
        .Field("timerFillImage", &BuildingUIConstructionHud::timerFillImage);
}

void BuildingUIConstructionHud::Setup(Building& owner) { building = &owner; }
void BuildingUIConstructionHud::Setup(Hangar&) {}
void BuildingUIConstructionHud::IsBuilding(bool) {}
void BuildingUIConstructionHud::UpdateTime(double) {}
void BuildingUIConstructionHud::RefreshRotation() {}
void BuildingUIConstructionHud::Hide() {}
void BuildingUIConstructionHud::OnCreated() { SetEnabled(false); }
void BuildingUIConstructionHud::OnDestroyed() {}
void BuildingUIConstructionHud::FindCamera() {}
void BuildingUIConstructionHud::Unsubscribe() {}

} // namespace Game

namespace Game {
Engine::TextLabel* BuildingUIConstructionHud::TimeText() const { return timeText.Get(); }
Engine::UiImage* BuildingUIConstructionHud::TimerFillImage() const { return timerFillImage.Get(); }
} // namespace Game
