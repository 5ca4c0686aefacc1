#pragma once

#include "core/execution/AsynchronousOperation.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Torvane {

/// A load request of the asset manager: cancellable, and the parent of further requests; it is
/// finalised once it and every request parented to it are done.
class IAssetHandle : public IHandle {
public:
    [[nodiscard]] virtual bool Finalised() const = 0;
};

/// A scene as the framework hands it out.
class IScene {
public:
    virtual ~IScene() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual std::vector<Engine::SceneObject*> RootSceneObjectList() const = 0;
    /// Moves the given root objects into this scene.
    virtual void TransferRootSceneObjects(const std::vector<Engine::SceneObject*>& roots) = 0;
    /// A new object named "Game Object".
    virtual Engine::SceneObject& CreateSceneObject() = 0;
    virtual Engine::SceneObject& CreateSceneObject(std::string name) = 0;
    /// Unloads the scene, destroying its objects first when asked.
    virtual void Unload(bool destroyObjects) = 0;
    virtual void Persist() = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace Torvane
