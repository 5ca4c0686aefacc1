#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/space/ThrownBody.h"
#include "engine/types/Codecs.h"
#include "template/pool/Pool.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

namespace Engine {
class ParticleEmitter;
class TrailRenderer;
} // namespace Engine

namespace Game {

class RandomizedAudio;

/// Something a recruit holds during an exercise and fires.
class Weapon : public Engine::Component {
    VANTREL_TYPE(Weapon, Engine::Component)
public:
    virtual void Fire() = 0;
    /// The template this weapon was made from; thrown copies are pooled under it.
    void SetParentPrefab(const Engine::SceneObject& prefab) {
        parentPrefab = &const_cast<Engine::SceneObject&>(prefab);
    }
    [[nodiscard]] Engine::SceneObject* ParentPrefab() const { return parentPrefab.Get(); }

protected:
    Engine::Ref<Engine::SceneObject> parentPrefab;
};

/// A practice rifle: a flash at the muzzle and a shot's sound. Never pointed at a person.
class Rifle : public Weapon {
    VANTREL_TYPE(Rifle, Weapon)
public:
    void Fire() override;
    [[nodiscard]] glm::vec3 handPosition() const;
    [[nodiscard]] glm::quat handRotation() const;

private:
    static void Describe(Engine::TypeBuilder<Rifle>& type);

    Engine::Ref<Engine::Transform> handIK;
    Engine::Ref<Engine::ParticleEmitter> flash;
    Engine::Ref<RandomizedAudio> randomizedGunAudio;
};

/// A practice charge: the one in the hand throws a pooled copy, which flies, bursts after its fuse
/// and goes back to the pool.
class Grenade : public Weapon, public Template::IPooledObject {
    VANTREL_TYPE(Grenade, Weapon)
public:
    static constexpr float MinimumFuse = 2.0f; // seconds
    static constexpr float MaximumFuse = 3.1f;

    void Fire() override;
    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject& prefab) override;
    void Recycle() override;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    [[nodiscard]] bool Thrown() const { return static_cast<bool>(body); }
    [[nodiscard]] float Fuse() const { return randomTime; }

    void OnCreated() override;
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<Grenade>& type);
    void Explode();

    float velocityMultiplier = 1;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::ParticleEmitter> explosion;
    int prefabKey = 0;
    glm::vec3 lastPosition{0};
    glm::vec3 currentDirection{0};
    std::unique_ptr<Engine::ThrownBody> body; // in flight when set
    float time = 0;
    float randomTime = MinimumFuse;
    Engine::Ref<RandomizedAudio> randomizedGrenadeAudio;
};

/// An item fastened to a recruit for a walking exercise: a wand, a helmet, a clipboard.
struct Equipment {
    Engine::Ref<Engine::SceneObject> itemPrefab;
    std::string parentTransform;    // the part of the recruit to fasten to
    std::string childTransformName; // a child of that part, or empty

    static void Describe(Engine::RecordBuilder<Equipment>& record) {
        record.Field("itemPrefab", &Equipment::itemPrefab)
            .Field("parentTransform", &Equipment::parentTransform)
            .Field("childTransformName", &Equipment::childTransformName);
    }
};

/// The part of that name anywhere below `root` (depth first), or null.
[[nodiscard]] Engine::Transform* FindPart(Engine::Transform& root, std::string_view name);

} // namespace Game
