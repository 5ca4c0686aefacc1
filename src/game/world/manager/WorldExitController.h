#pragma once

#include "game/world/manager/IdleController.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Game {

class Character;

/// A way out of the base for a recruit that has finished training. Exits are tried highest priority
/// first; each decides whether it takes a recruit.
class WorldExitController : public IdleController {
    VANTREL_TYPE(WorldExitController, IdleController)
public:
    void RefreshData() override {}
    /// -1 when `other` is missing; otherwise the higher priority sorts first.
    [[nodiscard]] int CompareTo(const WorldExitController* other) const;
    [[nodiscard]] virtual int Priority() const = 0;
    /// True when the exit takes the recruit, which then walks to it.
    virtual bool Add(Character& character) = 0;
    /// True when the exit lets go of a recruit it had taken.
    virtual bool Remove(Character& character) = 0;

    /// The exits in the order recruits try them: highest priority first, equal ones as found.
    static void SortByPriority(std::vector<WorldExitController*>& exits);
};

/// The plainest exit: it takes nobody.
class PassoutController : public WorldExitController {
    VANTREL_TYPE(PassoutController, WorldExitController)
public:
    void OnCreated() override;
    [[nodiscard]] int Priority() const override { return 1; }
    bool Add(Character&) override { return false; }
    bool Remove(Character&) override { return false; }
    void Reset() override { tmpCharacters.clear(); }
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}

private:
    static void Describe(Engine::TypeBuilder<PassoutController>& type);

    Engine::Ref<Engine::Component> AircrewBarracksArea; // sphere triggers, authored
    Engine::Ref<Engine::Component> LeaveArea;
    glm::quat facingDirection{1, 0, 0, 0};
    std::vector<Engine::Ref<Character>> tmpCharacters;
};

} // namespace Game
