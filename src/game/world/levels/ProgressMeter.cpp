#include "game/world/levels/ProgressMeter.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/world/ModelRenderer.h"

VANTREL_REGISTER(Game::ProgressMeter)
VANTREL_REGISTER(Game::ProgressMeterVisibility)

namespace Game {

void ProgressMeter::Describe(Engine::TypeBuilder<ProgressMeter>& type) {
    type.Field("background", &ProgressMeter::background)
        .Field("progressImage", &ProgressMeter::progressImage)
        .Field("animation", &ProgressMeter::animation)
        .Field("coinsShadow", &ProgressMeter::coinsShadow)
        .Field("coins", &ProgressMeter::coins)
        .Field("coinsEffect", &ProgressMeter::coinsEffect)
        .Field("extraOffset", &ProgressMeter::extraOffset);
}

float ProgressMeter::Progress() const { return fill; }
void ProgressMeter::SetProgress(float value) { fill = value; }
void ProgressMeter::SetExtraOffset(float value) { extraOffset = value; }
void ProgressMeter::SetPosition(const glm::vec3& position) { GetTransform().SetPosition(position); }
void ProgressMeter::CollectMoney(const std::string&) {}
void ProgressMeter::ToggleProgressHolder(bool) {}
void ProgressMeter::RefreshRotation() {}
void ProgressMeter::OnScreen() {}
void ProgressMeter::OffScreen() {}
void ProgressMeter::ZoomLevelChanged() {}
void ProgressMeter::OnCreated() {}
void ProgressMeter::OnEnabled() {}
void ProgressMeter::OnDestroyed() {}
bool ProgressMeter::ShowProgressMeters() const { return true; }
Engine::Transform& ProgressMeter::ProgressRoot() { return GetTransform(); }

void ProgressMeterVisibility::Refresh() {}
void ProgressMeterVisibility::OnCreated() {}
void ProgressMeterVisibility::OnDestroyed() {}
void ProgressMeterVisibility::OnVisibilityChanged(bool) {}

} // namespace Game
