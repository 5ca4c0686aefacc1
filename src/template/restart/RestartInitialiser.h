#pragma once

#include "core/scenes/SceneInitialiser.h"
#include "engine/object/Ref.h"

namespace Template {

class TemplateSaveGameManager;

/// The initialiser of the scene "Restart", through which the game starts again inside the running
/// program: it keeps the advert manager and the save store (taking them over keeps their state), lets
/// every other manager shut down, and loads the first scene again once its own scene has loaded.
class RestartInitialiser : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(RestartInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override;
    [[nodiscard]] Template::TemplateSaveGameManager* TemplateSaveGameManager() const;
    void SetTemplateSaveGameManager(Template::TemplateSaveGameManager* manager);

protected:
    /// The framework's managers, the advert manager, then the save store.
    void OnInitialise() override;
    /// Loads the scene that was active when the scene manager started.
    void OnLoadingComplete() override;

private:
    Engine::Ref<Template::TemplateSaveGameManager> templateSaveGameManager;
};

} // namespace Template
