#pragma once

#include "idle/initialiser/IdleTemplateInitialiser.h"

namespace Game {

class GameExperimentManager;
class IdleGameManager;
class WarManager;

/// The game's initialiser: the idle template's start with the game's experiment manager in the
/// template's place for it and the game's own idle manager.
class GameIdleTemplateInitialiser : public Template::IdleTemplateInitialiser {
    VANTREL_TYPE(GameIdleTemplateInitialiser, Template::IdleTemplateInitialiser)
public:
    using ExperimentMode = Template::ExperimentMode;

    /// The template's start, then the war campaign's manager.
    void OnInitialise() override;
    [[nodiscard]] IdleGameManager* GetIdleGameManager() const;
    [[nodiscard]] Game::WarManager* GetWarManager() const { return warManager.Get(); }
    [[nodiscard]] GameExperimentManager* GetGameExperimentManager() const {
        return gameExperimentManager.Get();
    }

protected:
    void AcquireGameExperimentManager() override;
    void CreateGameExperimentVariables() override;
    Template::IdleTemplateGameManager& AcquireGameManager() override;

private:
    Engine::Ref<GameExperimentManager> gameExperimentManager;
    Engine::Ref<Game::WarManager> warManager;
};

} // namespace Game
