#pragma once

#include "core/managers/AssetPhase.h"
#include "core/notifications/Notification.h"

#include <memory>
#include <string>

namespace Torvane {

/// The load step of a scene's asset phase starts.
class NotificationBeforeLoadSceneAssets final : public BaseNotification {};

/// Every manager has started its loads under the asset phase's handle.
class NotificationLoadSceneAssets final : public BaseNotification {
public:
    explicit NotificationLoadSceneAssets(std::shared_ptr<IAssetHandle> handle)
        : ParentHandle(std::move(handle)) {}
    std::shared_ptr<IAssetHandle> ParentHandle;
};

/// The scene's asset scene has loaded and the managers have seen it.
class NotificationAssetSceneLoaded final : public BaseNotification {
public:
    explicit NotificationAssetSceneLoaded(std::shared_ptr<IScene> scene) : loadedScene(std::move(scene)) {}
    std::shared_ptr<IScene> loadedScene;
};

/// The initialiser that loaded the asset scene hands its managers on.
class NotificationAssetSceneUnloaded final : public BaseNotification {
public:
    explicit NotificationAssetSceneUnloaded(std::shared_ptr<IScene> scene)
        : UnloadedScene(std::move(scene)) {}
    std::shared_ptr<IScene> UnloadedScene;
};

/// The load step of the asset phase has finished.
class NotificationLoadSceneAssetsComplete final : public BaseNotification {};

/// An asset phase has ended; `PreviousScene` is empty after the first scene's.
class NotificationSceneTransitionComplete final : public BaseNotification {
public:
    NotificationSceneTransitionComplete(std::string previous, std::string loaded)
        : PreviousScene(std::move(previous)), LoadedScene(std::move(loaded)) {}
    std::string PreviousScene;
    std::string LoadedScene;
};

namespace SceneManagement {

/// A main scene or an additive scene has loaded.
class SceneLoadedNotification final : public INotification {
public:
    explicit SceneLoadedNotification(std::shared_ptr<IScene> loaded) : scene(std::move(loaded)) {}
    std::shared_ptr<IScene> scene;
};

} // namespace SceneManagement

} // namespace Torvane
