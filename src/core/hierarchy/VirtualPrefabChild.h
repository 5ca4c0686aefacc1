#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Torvane {

/// Marks an object that a `VirtualPrefabChild` made.
class SceneNestedObject final : public Engine::Component {
    VANTREL_TYPE(SceneNestedObject, Engine::Component)
};

/// Replaces its object's children with a fresh copy of a template each time it is created, so that
/// the copy never goes stale against its template.
class VirtualPrefabChild final : public EngineBehaviour {
    VANTREL_TYPE(VirtualPrefabChild, EngineBehaviour)
public:
    void OnCreated() override;

    void InstantiateVirtualChild();
    /// Puts `object` under this one at its origin, with the template's own scale relative to it.
    void SetObjectAsChild(Engine::SceneObject& object);
    /// Destroys the live copy at once.
    void DestroyInstantiatedObject();
    void SetChildPrefab(Engine::SceneObject* prefab) { childPrefab = prefab; }
    [[nodiscard]] bool HasInstantiatedObject() const { return static_cast<bool>(instantiatedObject); }
    [[nodiscard]] bool HasReferenceToInstantiate() const { return static_cast<bool>(childPrefab); }
    [[nodiscard]] Engine::SceneObject* InstantiatedObject() const { return instantiatedObject.Get(); }

private:
    static void Describe(Engine::TypeBuilder<VirtualPrefabChild>& type);

    Engine::Ref<Engine::SceneObject> childPrefab;
    Engine::Ref<Engine::SceneObject> instantiatedObject;
};

/// Guards a set-up that must happen exactly once before use.
class BehaviourSetupHandler {
public:
    static constexpr bool enableValidation = true;

    /// Fails with "Cannot call Setup() more than once for <class>." when already set up.
    void RegisterSetup(const std::string& className);
    /// Fails with "Cannot call Shutdown() while not initialised" unless set up.
    void UnregisterSetup();
    /// Fails, naming the object, when it has not been set up.
    void Validate(const std::string& objectName) const;
    [[nodiscard]] int SetupCount() const { return setupCount; }

private:
    std::string type;
    int setupCount = 0;
};

} // namespace Torvane
