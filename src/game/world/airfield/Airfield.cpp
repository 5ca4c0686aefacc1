#include "game/world/airfield/Airfield.h"

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/world/characters/Character.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>

VANTREL_REGISTER(Game::Airfield)

namespace Game {

void Airfield::Describe(Engine::TypeBuilder<Airfield>& type) {
    type.Field("barracksSign", &Airfield::barracksSign).Field("arrivalPoint", &Airfield::arrivalPoint);
}

void Airfield::Setup(Template::IdleTemplateGameManager& manager) {
    WorldExitController::Setup(manager);
    RefreshData();
}

void Airfield::RefreshData() { RefreshCapacity(); }

void Airfield::RefreshCapacity() {
    capacity = GameManager()->GetCapacity(Template::IdleUpgrade::AircrewCapacity);
    WriteSign();
}

void Airfield::OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int) {
    if (upgrade == Template::IdleUpgrade::AircrewCapacity)
        RefreshCapacity();
}

double Airfield::Aircrew() {
    aircrew = GameManager()->SaveGameManager().GetDouble(AircrewKey, 0);
    return aircrew;
}

void Airfield::SetAircrew(double value) {
    const double old = aircrew;
    const double stored = std::max(value, 0.0);
    GameManager()->SaveGameManager().SetDouble(AircrewKey, stored);
    aircrew = stored;
    WriteSign();
    if (old != stored)
        AirCrewHasChanged.Invoke(old, stored);
}

void Airfield::WriteSign() {
    if (Engine::TextLabel* sign = barracksSign.Get())
        sign->SetText(Engine::FormatNumber(aircrew) + "/" + Engine::FormatNumber(capacity));
}

bool Airfield::Add(Character& character) {
    tmpCharacters.emplace_back(&character);
    const Engine::Transform& target = arrivalPoint ? *arrivalPoint : GetTransform();
    character.SetDestination(target.Position(), target.Rotation());
    if (!character.GetComponent<Engine::SphereCollider>()) {
        auto& body = character.GetSceneObject().AddComponent<Engine::SphereCollider>();
        body.radius = 1;
        body.SetRole(Engine::ColliderRole::Mover);
    }
    return true;
}

bool Airfield::Remove(Character& character) {
    const auto found = std::find(tmpCharacters.begin(), tmpCharacters.end(), &character);
    if (found == tmpCharacters.end())
        return false;
    tmpCharacters.erase(found);
    return true;
}

void Airfield::OnTriggerEntered(Engine::Collider& other) {
    if (other.GetSceneObject().Layer() != CharacterLayer)
        return;
    if (Character* character = other.GetComponent<Character>(); character)
        Arrive(*character);
}

void Airfield::Arrive(Character& character) {
    Remove(character);
    if (character.SelfDestroying())
        return;
    Template::IdleTemplateGameManager& economy = *GameManager();
    const bool counts = aircrewEnabled || economy.FirstCharacter() == &character;
    if (counts && Aircrew() < capacity)
        SetAircrew(Aircrew() + 1);
    character.SelfDestroy(ArrivalLinger);
}

void Airfield::Reset() {
    for (const auto& character : tmpCharacters)
        if (character)
            App().Destroy(character->GetSceneObject());
    tmpCharacters.clear();
    SetAircrew(0);
    GameManager()->ResetUpgrade(Template::IdleUpgrade::AircrewCapacity);
    RefreshData();
}

} // namespace Game
