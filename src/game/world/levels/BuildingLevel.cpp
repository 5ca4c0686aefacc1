/*
 * Switches a level's objects on and off and starts their unlock effects. Activate and Deactivate
 * each show one list before hiding the other, so an object in both lists ends up hidden either
 * way.
 */
#include "game/world/levels/BuildingLevel.h"

namespace Game {

namespace {

Engine::SceneObject* UnlockEffectOf(const Engine::SceneObject& object) {
    Engine::Transform* effect = object.GetTransform().Find("unlock_vfx");
    return effect ? &effect->GetSceneObject() : nullptr;
}

} // namespace

void BuildingLevel::Activate() const {
    for (const auto& object : enableList) {
        if (!object)
            continue;
        object->SetActive(true);
        // The effect is put out as its object appears, so it stays off until PlayUnlockVFX turns
        // it on.
        if (Engine::SceneObject* effect = UnlockEffectOf(*object))
            effect->SetActive(false);
    }
    for (const auto& object : disableList)
        if (object)
            object->SetActive(false);
}

void BuildingLevel::Deactivate() const {
    for (const auto& object : disableList)
        if (object)
            object->SetActive(true);
    for (const auto& object : enableList)
        if (object)
            object->SetActive(false);
}

void BuildingLevel::PlayUnlockVFX() const {
    for (const auto& object : enableList)
        if (object)
            if (Engine::SceneObject* effect = UnlockEffectOf(*object))
                effect->SetActive(true);
}

} // namespace Game
