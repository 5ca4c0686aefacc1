#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "template/pool/Pool.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Engine {
class TextLabel;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// A floating money text over a processed product, handed out by the pool and given back to it
/// when its pop animation ends.
class CoinsPopUp : public Engine::Component, public Template::IPooledObject {
    VANTREL_TYPE(CoinsPopUp, Engine::Component)
public:
    /// Seconds the pop lasts when its object has no animator to say so.
    static constexpr float DefaultLifetime = 1.5f;

    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject&) override {}
    void Recycle() override;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    /// Shows `amount`, turned like the camera, and plays the pop from its start.
    void ShowMoneyEarned(const std::string& amount, const glm::quat& rotation);
    [[nodiscard]] Engine::TextLabel* Text() const;
    [[nodiscard]] float Lifetime() const { return lifetime; }

private:
    static void Describe(Engine::TypeBuilder<CoinsPopUp>& type);
    void ReturnToPool();

    Engine::Ref<Engine::TextLabel> text;
    int prefabKey = 0;
    float lifetime = DefaultLifetime; // seconds of the pop animation
    Engine::DelayedCallId returnCall = 0;
};

/// Pops the money of every product processed at a place in the world.
class CashUIFeedback : public Engine::Component {
    VANTREL_TYPE(CashUIFeedback, Engine::Component)
public:
    static constexpr int PrecacheCount = 10;

    void OnProcessProduct(int count, double value, Engine::Object* reference);
    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<CashUIFeedback>& type);

    Template::IdleTemplateGameManager* idleGameManager = nullptr;
    Engine::Ref<Engine::SceneObject> coins; // the template of the pop-ups
};

} // namespace Game
