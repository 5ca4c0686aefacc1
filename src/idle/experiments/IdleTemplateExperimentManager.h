#pragma once

#include "template/experiments/BaseTemplateExperimentManager.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Template {

class IIdleExperimentHost;
struct IdleExperiment;

/// The idle template's experiment manager: besides the template's advert variables, two remote
/// variables per experiment of the idle initialiser's data, "noex_" + its hash to switch it off and
/// its hash to set the share of new players it receives.
class IdleTemplateExperimentManager final : public BaseTemplateExperimentManager {
    VANTREL_TYPE(IdleTemplateExperimentManager, BaseTemplateExperimentManager)
public:
    /// The two remote variables of one experiment.
    struct Experiment {
        IVariableOf<bool>* Disabled = nullptr;
        IVariableOf<std::int32_t>* Percentage = nullptr;
    };

    /// The owning idle initialiser; null under any other initialiser.
    [[nodiscard]] IIdleExperimentHost* GetIdleInitialiser() const;

    /// False for an entry without variables.
    [[nodiscard]] bool ExperimentDisabled(const IdleExperiment& experimentEnum) const;
    /// 0 for an entry without variables.
    [[nodiscard]] std::int32_t ExperimentPercentage(const IdleExperiment& experimentEnum) const;

protected:
    void CreateVariables(const TemplateExperimentDefaults& defaults) override;

private:
    [[nodiscard]] const Experiment* Find(const IdleExperiment& entry) const;

    // Keyed by the entry itself: two entries are the same only when they are one object.
    std::vector<std::pair<const IdleExperiment*, Experiment>> experimentMap;
};

} // namespace Template
