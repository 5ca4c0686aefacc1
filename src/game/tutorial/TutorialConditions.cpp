/*
 * Answers the yes-or-no questions that tutorial steps and phases wait on, asking the game or the
 * war through the controller. The answers are polled, so one that was true can be false at the
 * next question. Three conditions keep something of their own between questions: the money earned,
 * the tap and the wait, whose answers depend on when and how often they were asked before.
 * `Describe` exposes that memory as fields beside the settings, so content can preset it too.
 */
#include "game/tutorial/TutorialConditions.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/input/Input.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"

// `ReadTutorialAsset` finds a condition's class through the type registry, so a new condition
// needs its line here before content can name it.
VANTREL_REGISTER(Game::Tutorial::TutorialConditionAircraftBeat)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionAircraftLost)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionAttackButtonPressed)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionBattleButtonPressed)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWarMenuClosed)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWarMenuFirstOpen)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWarRackupCollected)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWarRewardCollected)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWarWon)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionFirstWarStarted)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionSecondPlaneUnlocked)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWaitForAircraftOrder)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionBusArrived)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionFirstCivilianSpawned)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionFirstSoldierSpawned)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionGraduationDone)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionTrainingDone)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWaitForTrainingStart)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionCloseMenu)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWaitForMenuClose)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWaitForMenuOpen)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionAreaNotUnlocked)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionAreaUnlocked)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionEnoughAircrew)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionEnoughMoney)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionEnoughMoneyToAfford)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionMoneyEarned)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionTap)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionUpgradeLevel)
VANTREL_REGISTER(Game::Tutorial::TutorialConditionWait)

namespace Game::Tutorial {

namespace {

/// A flag of the war; false while the game has no war.
template <typename Flag>
bool WarFlag(TutorialController& controller, Flag flag) {
    TutorialWar* war = controller.War();
    // The null test comes first, so the member function is not called without a war.
    return war && (war->*flag)();
}

} // namespace

bool TutorialConditionAircraftBeat::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::FirstPlaneBeat);
}
bool TutorialConditionAircraftLost::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::FirstPlaneLost);
}
bool TutorialConditionAttackButtonPressed::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::AttackButtonPressed);
}
bool TutorialConditionBattleButtonPressed::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::BattleButtonPressed);
}
bool TutorialConditionWarMenuClosed::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::WarMenuClosed);
}
bool TutorialConditionWarRackupCollected::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::FirstWarRackupCollected);
}
bool TutorialConditionWarRewardCollected::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::FirstWarRewardCollected);
}
bool TutorialConditionWarWon::GetIsVerified(TutorialController& c) {
    return WarFlag(c, &TutorialWar::FirstWarWon);
}

// Asked of the game, not of the war link, so it can hold even while the controller has no war.
bool TutorialConditionWarMenuFirstOpen::GetIsVerified(TutorialController& c) {
    return c.Game().WarMenuFirstOpen();
}

bool TutorialConditionFirstWarStarted::GetIsVerified(TutorialController& c) {
    TutorialWar* war = c.War();
    if (!war)
        return false;
    // Compared by id: any war other than these two gives false, also when it is fought while the
    // tutorial runs.
    const std::string id = war->CurrentWarId();
    return id == "war_01_tutorial" || id == "war_02_tutorial";
}

bool TutorialConditionSecondPlaneUnlocked::GetIsVerified(TutorialController& c) {
    // The airfield is tested first, so its aircraft are not counted before it is set up. One ready
    // aircraft is not enough, two are.
    return c.Game().AirfieldInitialised() && c.Game().ReadyAircraft(AircraftId::Invasion1_Para) > 1;
}

// The controller also searches the phases for a condition of this class to find the one that has
// the player order an aircraft; a step that waits for the order in another way would not be found
// by `AircraftOrderPhase`.
bool TutorialConditionWaitForAircraftOrder::GetIsVerified(TutorialController& c) {
    return c.Game().ActiveOrders(AircraftId::Invasion1_Para) > 0;
}

bool TutorialConditionBusArrived::GetIsVerified(TutorialController& c) { return c.Game().BusUnloading(); }

bool TutorialConditionFirstCivilianSpawned::GetIsVerified(TutorialController& c) {
    return c.Game().FirstCharacter() == FirstCharacterKind::Civilian;
}
bool TutorialConditionFirstSoldierSpawned::GetIsVerified(TutorialController& c) {
    return c.Game().FirstCharacter() == FirstCharacterKind::Soldier;
}
bool TutorialConditionGraduationDone::GetIsVerified(TutorialController& c) {
    // Tells a graduation only if the recruit was seen before, as the answer is the same while none
    // has come yet.
    return c.Game().FirstCharacter() == FirstCharacterKind::None;
}
bool TutorialConditionTrainingDone::GetIsVerified(TutorialController& c) {
    // Holds while the recruit is on the way out. Once the game follows nobody the first test
    // fails, and `TutorialConditionGraduationDone` holds instead.
    return c.Game().FirstCharacter() != FirstCharacterKind::None && c.Game().FirstCharacterExitingWorld();
}
bool TutorialConditionWaitForTrainingStart::GetIsVerified(TutorialController& c) {
    return c.Game().AnySoldierTraining();
}

// Satisfied as soon as the game no longer counts a menu as open, whereas the next condition waits
// for the game to report it fully closed.
bool TutorialConditionCloseMenu::GetIsVerified(TutorialController& c) { return !c.Game().MenuOpen(); }
bool TutorialConditionWaitForMenuClose::GetIsVerified(TutorialController& c) {
    return c.Game().MenuFullyClosed();
}
// A menu the tutorial still asks for is the one waited for, not one the player opened meanwhile.
bool TutorialConditionWaitForMenuOpen::GetIsVerified(TutorialController& c) {
    return !c.MenuPending() && c.Game().MenuFullyOpened();
}

void TutorialConditionAreaNotUnlocked::Describe(Engine::TypeBuilder<TutorialConditionAreaNotUnlocked>& type) {
    type.Field("areaNotUnlocked", &TutorialConditionAreaNotUnlocked::areaNotUnlocked);
}
bool TutorialConditionAreaNotUnlocked::GetIsVerified(TutorialController& c) {
    // The exact opposite of `TutorialConditionAreaUnlocked` for the same area, so it stops holding
    // once the area is unlocked.
    return !c.Game().AreaUnlocked(areaNotUnlocked);
}

void TutorialConditionAreaUnlocked::Describe(Engine::TypeBuilder<TutorialConditionAreaUnlocked>& type) {
    type.Field("areaUnlocked", &TutorialConditionAreaUnlocked::areaUnlocked);
}
bool TutorialConditionAreaUnlocked::GetIsVerified(TutorialController& c) {
    return c.Game().AreaUnlocked(areaUnlocked);
}

void TutorialConditionEnoughAircrew::Describe(Engine::TypeBuilder<TutorialConditionEnoughAircrew>& type) {
    type.Field("aircrewToReach", &TutorialConditionEnoughAircrew::aircrewToReach);
}
bool TutorialConditionEnoughAircrew::GetIsVerified(TutorialController& c) {
    return c.Game().Aircrew() >= aircrewToReach;
}

void TutorialConditionEnoughMoney::Describe(Engine::TypeBuilder<TutorialConditionEnoughMoney>& type) {
    type.Field("moneyToReach", &TutorialConditionEnoughMoney::moneyToReach);
}
bool TutorialConditionEnoughMoney::GetIsVerified(TutorialController& c) {
    // Reaching the sum exactly is enough: with 500 to reach, 499 fails and 500 holds. Spending
    // below it makes the condition fail again.
    return c.Game().Currency() >= moneyToReach;
}

void TutorialConditionEnoughMoneyToAfford::Describe(
    Engine::TypeBuilder<TutorialConditionEnoughMoneyToAfford>& type) {
    type.Field("enoughMoneyToAfford", &TutorialConditionEnoughMoneyToAfford::enoughMoneyToAfford);
}
bool TutorialConditionEnoughMoneyToAfford::GetIsVerified(TutorialController& c) {
    // The price is asked for anew each time, so a price that changes while the step waits is taken
    // into account.
    return c.Game().Currency() >= c.Game().AreaUnlockCost(enoughMoneyToAfford);
}

void TutorialConditionMoneyEarned::Describe(Engine::TypeBuilder<TutorialConditionMoneyEarned>& type) {
    type.Field("initialCurrency", &TutorialConditionMoneyEarned::initialCurrency);
}
bool TutorialConditionMoneyEarned::GetIsVerified(TutorialController& c) {
    const double balance = c.Game().Currency();
    // A negative value means that no starting balance was taken yet. With 50 at the first question
    // the answer is false, since 50 is not above itself; 60 later gives true. Spending does not
    // lower the mark: after a drop to 30, earning back to 45 still gives false.
    if (initialCurrency < 0)
        initialCurrency = balance;
    return balance > initialCurrency;
}

void TutorialConditionTap::Describe(Engine::TypeBuilder<TutorialConditionTap>& type) {
    type.Field("verified", &TutorialConditionTap::verified).Field("time", &TutorialConditionTap::time);
}
bool TutorialConditionTap::GetIsVerified(TutorialController& c) {
    // Adds a frame's length per question, so time in which the condition is not asked does not
    // count towards the tap.
    time += static_cast<float>(c.App().GetTime().deltaTime);
    // Looks for a touch that is present, not for one that has just begun. The result is kept in
    // `verified`, because the finger may be gone by the next question.
    if (time >= TutorialController::TAP_TIME && !Engine::Input::Of(c.App()).State().Touches().empty())
        verified = true;
    return verified;
}

void TutorialConditionUpgradeLevel::Describe(Engine::TypeBuilder<TutorialConditionUpgradeLevel>& type) {
    type.Field("upgrade", &TutorialConditionUpgradeLevel::upgrade)
        .Field("areaId", &TutorialConditionUpgradeLevel::areaId)
        .Field("level", &TutorialConditionUpgradeLevel::level);
}
bool TutorialConditionUpgradeLevel::GetIsVerified(TutorialController& c) {
    // The game looks levels up by the area's name, hence the conversion. A level bought past the
    // wanted one counts as well.
    return c.Game().UpgradeLevel(upgrade, Template::Name(areaId)) >= level;
}

void TutorialConditionWait::Describe(Engine::TypeBuilder<TutorialConditionWait>& type) {
    type.Field("waitForSeconds", &TutorialConditionWait::waitForSeconds)
        .Field("time", &TutorialConditionWait::time);
}
bool TutorialConditionWait::GetIsVerified(TutorialController& c) {
    const auto now = static_cast<float>(c.App().GetTime().time);
    // A negative time means the wait has not started. Unlike the tap's, this time is a point on
    // the clock, so frames without a question count too. First asked at 12.0 with one second to
    // wait, it is still false at exactly 13.0 and true after that.
    if (time < 0)
        time = now;
    return now - time > waitForSeconds;
}

} // namespace Game::Tutorial
