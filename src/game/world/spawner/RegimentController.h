/*
 * Declares a world exit that keeps arriving characters on a waiting list and, in Update, passes
 * the near ones to the regiment being filled.
 */
#pragma once

#include "game/world/manager/WorldExitController.h"

namespace Engine {
class Animator;
class SplinePath;
} // namespace Engine

namespace Game {

class Regiment;

/// A world exit that gathers its recruits into regiments of fifteen, which march off together.
class RegimentController : public WorldExitController {
    VANTREL_TYPE(RegimentController, WorldExitController)
public:
    void Reset() override;
    // Upgrade levels change nothing at this exit, so these hooks are empty.
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
    [[nodiscard]] int Priority() const override { return 1; }
    bool Add(Character& character) override;
    bool Remove(Character& character) override;
    void Update() override;

    [[nodiscard]] Regiment* CurrentRegiment() const;

private:
    static void Describe(Engine::TypeBuilder<RegimentController>& type);
    void CreateRegiment();

    // Authored layout, copied into a regiment when it is created; a later change reaches only the
    // next one.
    int rows = 3;
    int columns = 5;
    float spacing = 1.5f;
    float speed = 1;
    Engine::Ref<Engine::SplinePath> path;
    Engine::Ref<Engine::Animator> falloutAnimator;
    // The regiment being filled; a full one is let go here and runs by itself.
    Engine::Ref<Regiment> currentRegiment;
    // Characters on their way to a regiment. An entry whose character is gone reads as null and is
    // dropped in Update.
    std::vector<Engine::Ref<Character>> tempCharacters;
};

} // namespace Game
