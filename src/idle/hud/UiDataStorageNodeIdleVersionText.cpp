/*
 * Walks from the UI manager to its initialiser and on to the player's current experiment, and
 * yields no mode when a link of that chain is absent.
 */
#include "idle/hud/UiDataStorageNodeIdleVersionText.h"

#include "core/managers/Initialiser.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Template::UiDataStorageNodeIdleVersionText)

namespace Template {

std::optional<ExperimentMode> UiDataStorageNodeIdleVersionText::Mode() const {
    const Torvane::Ui::UiManager* manager = Manager();
    auto* host = manager ? dynamic_cast<IIdleExperimentHost*>(manager->GetInitialiser()) : nullptr;
    return host ? host->CurrentExperiment().Mode() : std::nullopt;
}

} // namespace Template
