#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/object/Ref.h"
#include "ui/binding/manager/UiSound.h"

namespace Torvane {
class Initialiser;
}

namespace Torvane::Ui {

/// Lets objects that belong to no panel, such as sound triggers of plain buttons, find the UI
/// manager: the first manager of the scenes' first initialiser that is one, once it has activated.
class UiManagerReference : public EngineBehaviour {
    VANTREL_TYPE(UiManagerReference, EngineBehaviour)
public:
    /// Null until the initialiser has activated.
    [[nodiscard]] IUiManager* UiManager() const { return uiManager; }

    /// Needs a loaded scene with an initialiser.
    void OnCreated() override;

private:
    void Take(Initialiser& found);

    Engine::Ref<Initialiser> initialiser;
    IUiManager* uiManager = nullptr; // a manager of the initialiser, which outlives this
};

} // namespace Torvane::Ui
