/*
 * Keeps a live copy of a template object under a placeholder object, and separately guards that a
 * set-up runs once. On creation the placeholder's children are destroyed, then the template is
 * instantiated, parented, rescaled and remembered. That remembered reference stops a second copy
 * on creation and is what the destroy call clears. The guard is a count of 0 or 1 that set-up,
 * shut-down and validation check.
 */
#include "core/hierarchy/VirtualPrefabChild.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::SceneNestedObject)
VANTREL_REGISTER(Torvane::VirtualPrefabChild)

namespace Torvane {

void VirtualPrefabChild::Describe(Engine::TypeBuilder<VirtualPrefabChild>& type) {
    type.Field("childPrefab", &VirtualPrefabChild::childPrefab);
}

void VirtualPrefabChild::OnCreated() {
    EngineBehaviour::OnCreated();
    if (!instantiatedObject)
        InstantiateVirtualChild();
}

void VirtualPrefabChild::InstantiateVirtualChild() {
    Engine::SceneObject& self = GetSceneObject();
    // The loop walks a copy of the child list, because destroying children may change the list
    // itself. It runs before the template check, so old children go even when no template is
    // assigned.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(GetTransform().Children()))
        App().Destroy(child->GetSceneObject());
    Engine::SceneObject* prefab = childPrefab.Get();
    if (!prefab) {
        self.SetName("Virtual_NoChildAssigned");
        return;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*prefab);
    copy.GetTransform().SetLocalPose(glm::vec3(0), glm::quat(1, 0, 0, 0));
    copy.SetName(prefab->Name());
    self.SetName("Virtual_" + copy.Name());
    SetObjectAsChild(copy);
    copy.AddComponent<SceneNestedObject>();
}

void VirtualPrefabChild::SetObjectAsChild(Engine::SceneObject& object) {
    Engine::Transform& placed = object.GetTransform();
    placed.SetParent(&GetTransform(), true);
    placed.SetLocalPose(glm::vec3(0), glm::quat(1, 0, 0, 0));
    // Scales from this object up to the root multiply together: 2 under a root of 3 gives 6, so a
    // local scale of 1/6 left by the parenting becomes 1 again.
    glm::vec3 product(1);
    for (Engine::Transform* at = &GetTransform(); at; at = at->Parent())
        product *= at->LocalScale();
    placed.SetLocalScale(placed.LocalScale() * product);
    instantiatedObject = object;
}

void VirtualPrefabChild::DestroyInstantiatedObject() {
    if (Engine::SceneObject* copy = instantiatedObject.Get())
        App().DestroyImmediate(*copy);
    instantiatedObject = nullptr;
}

void BehaviourSetupHandler::RegisterSetup(const std::string& className) {
    if (setupCount == 1)
        throw Engine::InvalidOperationError("Cannot call Setup() more than once for " + className + ".");
    type = className;
    setupCount = 1;
}

// Puts the count back to 0, so the same handler can be set up again afterwards.
void BehaviourSetupHandler::UnregisterSetup() {
    if (setupCount != 1)
        throw Engine::InvalidOperationError("Cannot call Shutdown() while not initialised");
    type.clear();
    setupCount = 0;
}

void BehaviourSetupHandler::Validate(const std::string& objectName) const {
    if (enableValidation && setupCount == 0)
        throw Engine::InvalidOperationError("Setup() hasn't been called for this object with name " +
                                            objectName + ".");
}

} // namespace Torvane
