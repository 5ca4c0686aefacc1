/*
 * Connects a character to the game's economy: products paid for in buildings, graduation pay,
 * walking speed and the tutorial's first recruit. Each method looks the game manager up afresh
 * through Manager and does without it when there is none.
 */
#include "engine/app/Application.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/characters/CharacterRoster.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"

namespace Game {

namespace {

/// The run's game manager, found through the buildings controller or among the live components.
IdleGameManager* Manager(const Character& character) {
    // A controller whose manager is of another type falls through to the search, which takes the
    // first one found. The result can be null, so callers test it.
    if (const BuildingsController* controller = character.GetBuildingsController())
        if (auto* manager = dynamic_cast<IdleGameManager*>(controller->GameManager()))
            return manager;
    const auto found = character.App().FindAll<IdleGameManager>(true);
    return found.empty() ? nullptr : found.front();
}

} // namespace

// What a character earns and costs, through the economy.

void Character::PayProduct(Building& building) {
    if (IdleGameManager* manager = Manager(*this))
        manager->ProcessProduct(building.GetAreaId(), this, 1, this, 0);
    // The visit is counted even when no manager was there to pay. An area id outside the table is
    // skipped; a negative one turns into a huge index and fails the same test.
    auto& served = CharacterRoster::Of(App()).served;
    if (const auto area = static_cast<std::size_t>(building.GetAreaId()); area < served.size())
        ++served[area];
}

void Character::OnGraduate() {
    if (IdleGameManager* manager = Manager(*this))
        manager->OnGraduate(*this);
}

// Pays nothing when the product comes to less than one.
void Character::CollectGraduationMoney(double value) {
    IdleGameManager* manager = Manager(*this);
    if (!manager)
        return;
    // With a value of 10, an earn multiplier of 1.5 and both bonuses at 1, the pay is 15.
    const double pay = value * manager->Globals().graduationEarnMultiplier *
                       manager->GetHardCurrencyMultiplier("passoutbonus") *
                       manager->GetDailyRewardMultiplier("passoutbonus");
    if (pay >= 1)
        manager->SetCurrency(manager->Currency() + pay);
}

void Character::HandOverFirstCharacter(Character& successor) {
    IdleGameManager* manager = Manager(*this);
    if (!manager || manager->FirstCharacter() != this)
        return;
    manager->SetFirstCharacter(&successor);
    // Storing the pace as well as the speed lets later calls of SetAgentSpeedMultiplier keep it. A
    // base speed of 2 becomes 7 here.
    if (manager->TutorialIsInFirstPhase()) {
        successor.tutorialPace = TutorialPace;
        successor.SetAgentSpeed(successor.BaseWalkSpeed() * TutorialPace);
    }
}

bool Character::IsLedByTutorial() const {
    const IdleGameManager* manager = Manager(*this);
    return manager && manager->FirstCharacter() == this && manager->TutorialRunning() &&
           manager->TutorialIsInFirstPhase() && !CharacterRoster::Of(App()).soldiersLetGo;
}

void Character::OnStarted() {
    // With no manager the agent keeps the speed it has.
    if (IdleGameManager* manager = Manager(*this))
        SetAgentSpeedMultiplier(static_cast<float>(manager->WalkSpeedMultiplier()));
}

} // namespace Game
