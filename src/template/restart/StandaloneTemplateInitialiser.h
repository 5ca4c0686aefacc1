#pragma once

#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/manager/BasicTemplateGameManager.h"

#include <string>

namespace Template {

class StandaloneExperimentManager;
class StandaloneTemplateInitialiser;

/// The game manager of a game that does without the idle template. It has no sound switch of its own.
class StandaloneTemplateGameManager : public BasicTemplateGameManager {
    VANTREL_TYPE(StandaloneTemplateGameManager, BasicTemplateGameManager)
public:
    [[nodiscard]] std::string GameManagerKey() const override { return "StandaloneGameManager"; }
    [[nodiscard]] StandaloneTemplateInitialiser& TemplateInitialiser() const;
    /// A NotSupportedError: the stand-alone game keeps no sound switch.
    [[nodiscard]] bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
};

/// The template's start-up with the plain experiment manager and the stand-alone game manager.
class StandaloneTemplateInitialiser : public BaseTemplateInitialiser {
    VANTREL_TYPE(StandaloneTemplateInitialiser, BaseTemplateInitialiser)
public:
    [[nodiscard]] BaseTemplateGameManager& BaseGameManager() override;
    [[nodiscard]] BaseTemplateExperimentManager& BaseExperimentManager() override;
    [[nodiscard]] StandaloneTemplateGameManager* GameManager() const;
    [[nodiscard]] StandaloneExperimentManager* ExperimentManager() const;

protected:
    /// The experiment manager, the template's step, then the game manager.
    void OnInitialise() override;

private:
    Engine::Ref<StandaloneTemplateGameManager> gameManager;
    Engine::Ref<StandaloneExperimentManager> experimentManager;
};

} // namespace Template
