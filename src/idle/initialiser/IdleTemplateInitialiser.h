#pragma once

#include "idle/initialiser/IdleExperimentChoice.h"
#include "services/adverts/AdvertTypes.h"
#include "template/initialiser/BaseTemplateInitialiser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Template {

class IdleTemplateExperimentManager;
class IdleTemplateGameManager;

/// The idle template's initialiser: on top of the template's start it puts the player in an
/// experiment for good, copies that experiment's game data as the storage the economy reads, tags
/// analytics with the experiment and the player's segment, and acquires the idle experiment manager
/// before the template's managers and the game manager after them.
class IdleTemplateInitialiser : public BaseTemplateInitialiser, public IIdleExperimentHost {
    VANTREL_TYPE(IdleTemplateInitialiser, BaseTemplateInitialiser)
public:
    using Experiment = IdleExperiment;
    using AdType = Torvane::Utilities::Adverts::AdType;

    [[nodiscard]] const IdleTemplateInitialiserData& EmbeddedData() const override;
    void SetEmbeddedData(IdleTemplateInitialiserData* data) { embeddedData = Engine::Ref(data); }

    // The choice of experiment.
    [[nodiscard]] const IdleExperiment& CurrentExperiment() override { return Choice().CurrentExperiment(); }
    [[nodiscard]] const std::vector<const IdleExperiment*>& ExperimentList() {
        return Choice().ExperimentList();
    }
    [[nodiscard]] const IdleExperiment& DefaultExperiment() { return Choice().DefaultExperiment(); }
    [[nodiscard]] int TotalPercentage() { return Choice().TotalPercentage(); }
    [[nodiscard]] int GetExperimentPercentage(const IdleExperiment& e) {
        return Choice().GetExperimentPercentage(e);
    }
    [[nodiscard]] bool GetExperimentDisabled(const IdleExperiment& e) {
        return Choice().GetExperimentDisabled(e);
    }
    [[nodiscard]] const IdleExperiment& SelectExperiment() { return Choice().SelectExperiment(); }
    [[nodiscard]] std::string GetPhaseExperimentName(const std::string& experimentName) const override;
    [[nodiscard]] std::string GetOriginalExperimentName(const std::string& experimentName) const;
    [[nodiscard]] int ExperimentPercentage() const { return EmbeddedData().individualPercentage; }
    [[nodiscard]] OperationMode ExperimentOperationMode() const { return EmbeddedData().operationMode; }
    [[nodiscard]] const IdleExperiment* ForcedExperiment() { return Choice().ForcedExperiment(); }
    [[nodiscard]] std::optional<ExperimentMode> ForcedExperimentMode() {
        return Choice().ForcedExperimentMode();
    }
    [[nodiscard]] std::optional<ExperimentMode> DebugExperimentMode() {
        return Choice().DebugExperimentMode();
    }
    [[nodiscard]] std::string DebugExperimentName() { return Choice().DebugExperimentName(); }
    [[nodiscard]] int DebugExperiment() { return Choice().DebugExperiment(); }
    void DebugResetExperiment() { Choice().DebugResetExperiment(); }
    void DebugControl1Experiment() { Choice().DebugControl1Experiment(); }
    void DebugControl2Experiment() { Choice().DebugControl2Experiment(); }
    void SetDebugExperiment(ExperimentMode mode) { Choice().SetDebugExperiment(mode); }
    [[nodiscard]] static bool OperationModeApplicable(OperationMode mode) {
        return IdleExperimentChoice::OperationModeApplicable(mode);
    }

    // Managers and data set during the initialise step.
    [[nodiscard]] IdleTemplateGameManager* GameManager() const;
    [[nodiscard]] IdleTemplateExperimentManager* ExperimentManager() const;
    /// The copy of the current experiment's game data that the whole economy reads.
    [[nodiscard]] Torvane::MetaDataStorage* MetaDataStorage() const { return metaDataStorage.Get(); }

    [[nodiscard]] BaseTemplateGameManager& BaseGameManager() override;
    [[nodiscard]] BaseTemplateExperimentManager& BaseExperimentManager() override;
    /// The template's text, then "." and the experiment's hash when the experiment has a mode.
    [[nodiscard]] std::string VersionText() const override;

protected:
    void OnInitialise() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    void Configure() override;
    virtual void OnAdvertComplete(AdType advertType);
    /// Acquires the game's idle manager; the game's initialiser names its class.
    virtual IdleTemplateGameManager& AcquireGameManager() = 0;
    /// Passes the segment to analytics when it changed; the first check of a run always does.
    void CheckSegment();

private:
    [[nodiscard]] IdleExperimentChoice& Choice() const;
    void CloneMetaDataStorage(const IdleExperiment& experiment);

    Engine::Ref<IdleTemplateInitialiserData> embeddedData;
    std::optional<std::string> previousSegment;
    Engine::Ref<IdleTemplateGameManager> gameManager;
    Engine::Ref<IdleTemplateExperimentManager> experimentManager;
    Engine::Ref<Torvane::MetaDataStorage> metaDataStorage;
    Engine::SubscriptionId advertCompleteSubscription = 0;
    mutable std::unique_ptr<IdleExperimentChoice> choice;

    static void Describe(Engine::TypeBuilder<IdleTemplateInitialiser>& type);
};

} // namespace Template
