#pragma once

#include "engine/object/Ref.h"
#include "ui/binding/objects/UiPrefabController.h"

namespace Template {

class IdleTemplateGameManager;

/// The base of a menu built from an object template: once its node is bound it finds the game's
/// manager through the idle initialiser that runs the screens.
class IdleTemplateGenericMenu : public Torvane::Ui::UiPrefabInstance {
    VANTREL_TYPE(IdleTemplateGenericMenu, Torvane::Ui::UiPrefabInstance)
public:
    void OnInitialise() override;
    /// Such a menu has nothing of its own to close.
    virtual void Close() {}
    [[nodiscard]] IdleTemplateGameManager* GameManager() const;
    void SetGameManager(IdleTemplateGameManager* value);

private:
    Engine::Ref<IdleTemplateGameManager> gameManager;
};

} // namespace Template
