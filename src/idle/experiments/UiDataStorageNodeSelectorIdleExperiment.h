#pragma once

#include "idle/initialiser/IdleExperiment.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

namespace Torvane::Ui {

/// Shows the running experiment as a state: "default" for a control group, else the experiment's
/// mode name. It only reports; the experiment is the idle initialiser's choice.
class UiDataStorageNodeSelectorIdleExperiment
    : public UiDataStorageNodeSelectorEnumeration<Template::ExperimentMode> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleExperiment, UiDataStorageNodeSelector)
public:
    static constexpr const char* DefaultState = "default";

    /// "default", then every mode's name.
    [[nodiscard]] std::vector<std::string> StateStringList() const override;
    [[nodiscard]] const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string& value) override;

private:
    mutable std::string current;
};

} // namespace Torvane::Ui
