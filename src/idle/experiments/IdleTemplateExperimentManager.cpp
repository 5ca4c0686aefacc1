/*
 * Creates and answers for the remote variables of the idle experiments. CreateVariables walks the
 * initialiser's embedded list once and stores a record for each entry it accepts. The two queries
 * then look the entry up through Find and read the variable's value at that moment, so a remote
 * change shows without rebuilding the map. Before CreateVariables has run, the queries give false
 * and 0.
 */
#include "idle/experiments/IdleTemplateExperimentManager.h"

#include "core/managers/Initialiser.h"
#include "engine/types/Register.h"
#include "idle/initialiser/IdleExperiment.h"

#include <algorithm>

VANTREL_REGISTER(Template::IdleTemplateExperimentManager)

namespace Template {

IIdleExperimentHost* IdleTemplateExperimentManager::GetIdleInitialiser() const {
    return dynamic_cast<IIdleExperimentHost*>(GetInitialiser());
}

bool IdleTemplateExperimentManager::ExperimentDisabled(const IdleExperiment& experimentEnum) const {
    const Experiment* found = Find(experimentEnum);
    return found && found->Disabled->Value();
}

std::int32_t IdleTemplateExperimentManager::ExperimentPercentage(const IdleExperiment& experimentEnum) const {
    const Experiment* found = Find(experimentEnum);
    return found ? found->Percentage->Value() : 0;
}

// The base's variables come first, and they exist even when the initialiser is no idle host and no
// experiment is added.
void IdleTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    BaseTemplateExperimentManager::CreateVariables(defaults);
    experimentMap.clear();
    const IIdleExperimentHost* host = GetIdleInitialiser();
    if (!host)
        return;
    const IdleTemplateInitialiserData& data = host->EmbeddedData();
    // The map keeps the address of each list element, so the list has to stay in place, without
    // reallocation, for as long as lookups are made.
    for (const IdleExperiment& entry : data.experimentList) {
        const std::optional<ExperimentMode> mode = entry.Mode();
        // The first entry of a mode wins. A later entry with the same mode, or one without a mode,
        // gets no record and so reads as enabled with a share of 0.
        const bool taken =
            std::ranges::any_of(experimentMap, [&](const auto& each) { return each.first->Mode() == mode; });
        if (!mode || taken)
            continue;
        const int share = data.customPercentages ? entry.customPercentage : data.individualPercentage;
        Experiment record;
        record.Disabled = &CreateBooleanVariable("noex_" + entry.hash, false, true);
        record.Percentage = &CreateIntegerVariable(entry.hash, share, true);
        experimentMap.emplace_back(&entry, record);
    }
}

const IdleTemplateExperimentManager::Experiment*
IdleTemplateExperimentManager::Find(const IdleExperiment& entry) const {
    for (const auto& [key, record] : experimentMap)
        if (key == &entry)
            return &record;
    return nullptr;
}

} // namespace Template
