#pragma once

#include "game/tutorial/TutorialState.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

namespace Game::Tutorial {

// The conditions a step or a phase can wait for. Each reads the game through the controller.

#define VANTREL_TUTORIAL_CONDITION(Name)                                                                     \
    class Name : public TutorialCondition {                                                                  \
        VANTREL_TYPE(Name, TutorialCondition)                                                                \
    public:                                                                                                  \
        [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;                           \
    };

// The war's first battle, screens and rewards.
VANTREL_TUTORIAL_CONDITION(TutorialConditionAircraftBeat)
VANTREL_TUTORIAL_CONDITION(TutorialConditionAircraftLost)
VANTREL_TUTORIAL_CONDITION(TutorialConditionAttackButtonPressed)
VANTREL_TUTORIAL_CONDITION(TutorialConditionBattleButtonPressed)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWarMenuClosed)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWarMenuFirstOpen)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWarRackupCollected)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWarRewardCollected)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWarWon)
/// A tutorial war is the current one.
VANTREL_TUTORIAL_CONDITION(TutorialConditionFirstWarStarted)
/// The airfield is set up and holds more than one ready paratrooper aircraft.
VANTREL_TUTORIAL_CONDITION(TutorialConditionSecondPlaneUnlocked)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWaitForAircraftOrder)

// The base.
VANTREL_TUTORIAL_CONDITION(TutorialConditionBusArrived)
VANTREL_TUTORIAL_CONDITION(TutorialConditionFirstCivilianSpawned)
VANTREL_TUTORIAL_CONDITION(TutorialConditionFirstSoldierSpawned)
/// The followed recruit is gone from the world (or never came).
VANTREL_TUTORIAL_CONDITION(TutorialConditionGraduationDone)
VANTREL_TUTORIAL_CONDITION(TutorialConditionTrainingDone)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWaitForTrainingStart)

// The menus.
VANTREL_TUTORIAL_CONDITION(TutorialConditionCloseMenu)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWaitForMenuClose)
VANTREL_TUTORIAL_CONDITION(TutorialConditionWaitForMenuOpen)

#undef VANTREL_TUTORIAL_CONDITION

class TutorialConditionAreaNotUnlocked : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionAreaNotUnlocked, TutorialCondition)
public:
    Template::AreaId areaNotUnlocked = Template::AreaId::Area_Null;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionAreaNotUnlocked>& type);
};

class TutorialConditionAreaUnlocked : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionAreaUnlocked, TutorialCondition)
public:
    Template::AreaId areaUnlocked = Template::AreaId::Area_Null;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionAreaUnlocked>& type);
};

class TutorialConditionEnoughAircrew : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionEnoughAircrew, TutorialCondition)
public:
    double aircrewToReach = 0;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionEnoughAircrew>& type);
};

class TutorialConditionEnoughMoney : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionEnoughMoney, TutorialCondition)
public:
    double moneyToReach = 0;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionEnoughMoney>& type);
};

/// The balance covers the unlock price of the area.
class TutorialConditionEnoughMoneyToAfford : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionEnoughMoneyToAfford, TutorialCondition)
public:
    Template::AreaId enoughMoneyToAfford = Template::AreaId::Area_Null;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionEnoughMoneyToAfford>& type);
};

/// The balance has grown past what it was when the condition was first asked.
class TutorialConditionMoneyEarned : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionMoneyEarned, TutorialCondition)
public:
    double initialCurrency = -1;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionMoneyEarned>& type);
};

/// A touch after the step has shown for a while; once seen it holds for the rest of the run.
class TutorialConditionTap : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionTap, TutorialCondition)
public:
    bool verified = false;
    float time = 0; // frame time accumulated while asked
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionTap>& type);
};

/// The area's level of the upgrade has reached `level`.
class TutorialConditionUpgradeLevel : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionUpgradeLevel, TutorialCondition)
public:
    Template::IdleUpgrade upgrade = Template::IdleUpgrade::Product;
    Template::AreaId areaId = Template::AreaId::Area_Null;
    int level = 1;
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionUpgradeLevel>& type);
};

/// More than `waitForSeconds` of game time since the condition was first asked.
class TutorialConditionWait : public TutorialCondition {
    VANTREL_TYPE(TutorialConditionWait, TutorialCondition)
public:
    float waitForSeconds = 1;
    float time = -1; // game time of the first question
    [[nodiscard]] bool GetIsVerified(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialConditionWait>& type);
};

} // namespace Game::Tutorial
