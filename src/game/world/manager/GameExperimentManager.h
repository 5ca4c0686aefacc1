#pragma once

#include "core/managers/Manager.h"

namespace Template {
class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
} // namespace Template

namespace Game {

/// The game's hook into the template's experiments. The game's experiments use the template's
/// variables alone, so its step only makes sure that the runtime configuration is loaded.
class GameExperimentManager : public Torvane::Manager {
    VANTREL_TYPE(GameExperimentManager, Torvane::Manager)
public:
    /// The callback the template's experiment manager runs to create the game's variables.
    void Initialise();
    [[nodiscard]] Template::BaseTemplateInitialiser* TemplateInitialiser() const;
    [[nodiscard]] Template::BaseTemplateExperimentManager* ExperimentManager() const;
};

/// The game's experiment defaults: it has none of its own.
class GameExperimentDefaults {};

} // namespace Game
