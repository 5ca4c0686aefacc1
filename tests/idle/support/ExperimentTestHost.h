#pragma once

#include "core/scenes/SceneInitialiser.h"
#include "idle/initialiser/IdleExperimentChoice.h"
#include "platform/support/ManualRemoteConfiguration.h"
#include "ui/binding/manager/UiManager.h"

#include <memory>
#include <string>

namespace IdleTest {

using ManualRemoteConfiguration = PlatformSupport::ManualRemoteConfiguration;

/// A UI manager without sounds.
class SilentUiManager final : public Torvane::Ui::UiManager {
    VANTREL_TYPE(SilentUiManager, Torvane::Ui::UiManager)
public:
    [[nodiscard]] Torvane::Ui::IUiSoundPlayer* SoundManager() const override { return nullptr; }
};

/// An initialiser with a save game, a UI manager, the template's analytics and the idle experiment manager,
/// that chooses the player's experiment from `data` as the idle initialiser does, in phase "Alpha".
class ExperimentTestHost final : public Torvane::Hierarchy::SceneInitialiser,
                                 public Template::IIdleExperimentHost {
    VANTREL_TYPE(ExperimentTestHost, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override;
    Template::IdleTemplateInitialiserData* data = nullptr;
    bool firstSession = true;

    [[nodiscard]] std::string GetPhaseExperimentName(const std::string& experimentName) const override {
        return "Alpha " + experimentName;
    }
    [[nodiscard]] const Template::IdleTemplateInitialiserData& EmbeddedData() const override { return *data; }
    [[nodiscard]] const Template::IdleExperiment& CurrentExperiment() override {
        return Choice().CurrentExperiment();
    }
    Template::IdleExperimentChoice& Choice();

protected:
    void OnInitialise() override;

private:
    std::unique_ptr<Template::IdleExperimentChoice> choice;
};

} // namespace IdleTest
