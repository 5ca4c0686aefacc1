#include "game/world/entrance/Bus.h"

#include "engine/audio/AudioSourceComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/spawner/CharacterSpawner.h"

VANTREL_REGISTER(Game::Bus)
VANTREL_ENUM(Game::Bus::State, Uninitialised, Waiting, Arriving, Unloading, Leaving)

namespace Game {

void Bus::Describe(Engine::TypeBuilder<Bus>& type) {
    type.Field("busModel", &Bus::busModel)
        .Field("waitDelay", &Bus::waitDelay)
        .Field("wheels", &Bus::wheels)
        .Field("progressMeter", &Bus::progressMeter)
        .Field("startPosition", &Bus::startPosition)
        .Field("stopPosition", &Bus::stopPosition)
        .Field("endPosition", &Bus::endPosition)
        .Field("accelerationCurve", &Bus::accelerationCurve)
        .Field("pathArrive", &Bus::pathArrive)
        .Field("pathLeave", &Bus::pathLeave)
        .Field("busEngineAudio", &Bus::busEngineAudio)
        .Field("busArrivingPitch", &Bus::busArrivingPitch)
        .Field("busUnloadingPitch", &Bus::busUnloadingPitch)
        .Field("busLeavingPitch", &Bus::busLeavingPitch);
}

void Bus::OnCreated() { IdleController::OnCreated(); }
void Bus::Setup(Template::IdleTemplateGameManager& manager) { IdleController::Setup(manager); }
void Bus::Reset() {}
void Bus::RefreshData() {}
void Bus::OnUpgradeLevelChanged(Template::IdleUpgrade, int) {}
void Bus::OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) {}
void Bus::OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) {}
void Bus::OnEnabled() {}
void Bus::OnDisabled() {}
void Bus::Update() {}

} // namespace Game
