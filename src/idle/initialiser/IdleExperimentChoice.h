#pragma once

#include "idle/initialiser/IdleExperiment.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Torvane {
class SaveGameManager;
}

namespace Template {

class IdleTemplateExperimentManager;

/// Which experiment a player belongs to: the two control groups and the authored experiments,
/// their shares, the draw for a new player and the choice kept in the saved game for good.
class IdleExperimentChoice {
public:
    static constexpr const char* ExperimentKey = "TemplateInitialiser_Experiment";
    static constexpr const char* ForcedExperimentKey = "TemplateInitialiser_ForcedExperiment";
    static constexpr const char* DebugExperimentKey = "TemplateInitialiser_DebugExperiment";
    static constexpr const char* DefaultPoolName = "Default Pool";

    struct Context {
        Torvane::SaveGameManager* saveGame = nullptr;
        /// Gives the remote switches and shares; without one every experiment has share 0.
        const IdleTemplateExperimentManager* experiments = nullptr;
        bool firstSession = false;
    };

    IdleExperimentChoice(const IIdleExperimentHost& host, Context context);

    /// "Default Pool", the phase's control, then every valid, applicable and enabled experiment;
    /// built on the first read and kept for the run.
    [[nodiscard]] const std::vector<const IdleExperiment*>& ExperimentList();
    [[nodiscard]] const IdleExperiment& DefaultExperiment() { return *ExperimentList().front(); }
    [[nodiscard]] int GetExperimentPercentage(const IdleExperiment& experiment);
    [[nodiscard]] bool GetExperimentDisabled(const IdleExperiment& experiment) const;
    [[nodiscard]] int TotalPercentage();
    /// "Default Pool" for a player whose language is not English, else a draw weighted by the shares.
    [[nodiscard]] const IdleExperiment& SelectExperiment();
    /// The entry that a draw of `draw` (0 to `TotalPercentage` − 1) falls on.
    [[nodiscard]] const IdleExperiment& ExperimentAtDraw(int draw);
    /// The player's experiment; stored on the first read and stable from then on.
    [[nodiscard]] const IdleExperiment& CurrentExperiment();

    [[nodiscard]] std::optional<ExperimentMode> ForcedExperimentMode() const;
    /// The candidate of the forced mode; null when nothing is forced or the mode has no candidate.
    [[nodiscard]] const IdleExperiment* ForcedExperiment();
    [[nodiscard]] std::optional<ExperimentMode> DebugExperimentMode() const;
    [[nodiscard]] std::string DebugExperimentName();
    /// The stored debug choice as a mode; −1 when there is none or it names no mode.
    [[nodiscard]] int DebugExperiment();
    /// The debug menu's choices: each is stored, then saving stops for the rest of the run.
    void DebugResetExperiment();
    void DebugControl1Experiment();
    void DebugControl2Experiment();
    void SetDebugExperiment(ExperimentMode mode);

    /// True for the platforms experiments run on here.
    [[nodiscard]] static bool OperationModeApplicable(OperationMode mode);

private:
    [[nodiscard]] bool Applicable(const IdleExperiment& entry) const;
    [[nodiscard]] const IdleExperiment& Named(const std::string& modeName);
    [[nodiscard]] const IdleExperiment& StoreChoice(const char* key, const IdleExperiment& entry);
    void StoreDebugChoice(const std::optional<std::string>& text);

    const IIdleExperimentHost& host;
    Context context;
    std::deque<IdleExperiment> controls;
    std::optional<std::vector<const IdleExperiment*>> experimentList;
};

} // namespace Template
