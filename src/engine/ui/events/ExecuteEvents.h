#pragma once

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"

#include <vector>

namespace Engine {

/// Delivers events to the handlers on objects. An error from a handler is recorded and ends only
/// that handler's call.
class ExecuteEvents {
public:
    /// Calls `method` on every live handler on `target`; with `includeInactive`, also on enabled
    /// handlers of an object that is no longer active. True when there was one.
    template <typename H, typename D>
    static bool Execute(SceneObject& target, D& data, void (H::*method)(D&), bool includeInactive = false);

    /// The first object from `root` upward with a live handler of kind H, or null.
    template <typename H>
    [[nodiscard]] static SceneObject* GetEventHandler(SceneObject* root);

    /// Execute on the first object from `root` upward that has a handler; that object, or null.
    template <typename H, typename D>
    static SceneObject* ExecuteHierarchy(SceneObject* root, D& data, void (H::*method)(D&));

    template <typename H>
    [[nodiscard]] static bool CanHandle(const SceneObject& object, bool includeInactive = false);

private:
    template <typename H>
    static void Handlers(const SceneObject& object, bool includeInactive, std::vector<H*>& found);
};

template <typename H>
void ExecuteEvents::Handlers(const SceneObject& object, bool includeInactive, std::vector<H*>& found) {
    for (Component* component : object.Components())
        if (auto* handler = dynamic_cast<H*>(component);
            handler && (component->IsLive() || (includeInactive && component->Enabled())))
            found.push_back(handler);
}

template <typename H>
bool ExecuteEvents::CanHandle(const SceneObject& object, bool includeInactive) {
    std::vector<H*> found;
    Handlers(object, includeInactive, found);
    return !found.empty();
}

template <typename H, typename D>
bool ExecuteEvents::Execute(SceneObject& target, D& data, void (H::*method)(D&), bool includeInactive) {
    std::vector<H*> found;
    Handlers(target, includeInactive, found);
    std::vector<Ref<Component>> alive;
    for (H* handler : found)
        alive.emplace_back(dynamic_cast<Component*>(handler));
    for (std::size_t i = 0; i < found.size(); ++i)
        if (alive[i])
            Application::Current().Guard("UI event", [&] { (found[i]->*method)(data); });
    return !found.empty();
}

template <typename H>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* root) {
    for (Transform* at = root ? &root->GetTransform() : nullptr; at; at = at->Parent())
        if (CanHandle<H>(at->GetSceneObject()))
            return &at->GetSceneObject();
    return nullptr;
}

template <typename H, typename D>
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, D& data, void (H::*method)(D&)) {
    SceneObject* handler = GetEventHandler<H>(root);
    if (handler)
        Execute(*handler, data, method);
    return handler;
}

} // namespace Engine
