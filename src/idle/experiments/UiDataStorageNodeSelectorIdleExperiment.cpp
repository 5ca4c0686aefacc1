/*
 * Reports the running experiment to the UI as a state name, worked out afresh on each read through
 * the manager's idle initialiser.
 */
#include "idle/experiments/UiDataStorageNodeSelectorIdleExperiment.h"

#include "core/managers/Initialiser.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorIdleExperiment)

namespace Torvane::Ui {

std::vector<std::string> UiDataStorageNodeSelectorIdleExperiment::StateStringList() const {
    std::vector<std::string> names = UiDataStorageNodeSelectorEnumeration::StateStringList();
    // The extra state goes in front, so each mode name sits one place later than in the base's
    // list: index 0 there is 1 here.
    names.insert(names.begin(), DefaultState);
    return names;
}

const std::string& UiDataStorageNodeSelectorIdleExperiment::CurrentStateString() const {
    // The reference returned is to this member, so a later call overwrites the text an earlier
    // caller still refers to. Without a manager or an idle host the default stands.
    current = DefaultState;
    UiManager* manager = Manager();
    auto* host = manager ? dynamic_cast<Template::IIdleExperimentHost*>(manager->GetInitialiser()) : nullptr;
    if (host) {
        const Template::IdleExperiment& experiment = host->CurrentExperiment();
        if (experiment.Mode())
            current = experiment.ModeName().value_or(DefaultState);
    }
    return current;
}

void UiDataStorageNodeSelectorIdleExperiment::SetCurrentStateString(const std::string& value) {
    (void)value;
    throw Engine::InvalidOperationError("The Experiment value cannot be set");
}

} // namespace Torvane::Ui
