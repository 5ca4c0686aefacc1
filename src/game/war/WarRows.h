/*
 * Gives each sheet of the war tables a row class with public fields, a display label built from
 * its own key and a static Describe for the type builder. Rows point at one another by value and
 * not by pointer: an area carries its war's warId as text, and missions are named by MissionId.
 * ReadWarData is the way out, taking the whole storage and returning a WarData. Until a row is
 * filled its fields hold the initial values below, and some of those are real game values.
 */
#pragma once

#include "game/war/WarData.h"
#include "idle/rows/MetaDataStorageIdle.h"

#include <string>
#include <vector>

namespace Game {

// The war's sheets as rows of the idle data; the campaign reads them as plain values (WarData).

/// Sheet "Wars": one row per war, in campaign order.
class MetaDataStorageIdleWar : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleWar, Template::MetaDataStorageNodeIdle)
public:
    // There is a single kind of reward, so the default of rewardType is also the one named value
    // it can hold.
    enum class WarRewardType { ProductValueMultiplier = 0 };
    // Both arguments are ignored; the label depends on the row alone, so a row whose warId is
    // still empty has an empty label.
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return warId;
    }

    std::string warId;
    std::string mapId;
    AircraftId warUnlockDependency = AircraftId::Area_Null;
    // The three modifiers start at 1 while the reward figures below start at 0, so a fresh row is
    // not all zeros.
    double deploymentDurationModifier = 1;
    double replenishmentDurationModifier = 1;
    double startingDefendersModifier = 1;
    // An objective that was not set holds the word "null", not an empty string, so empty() does
    // not find it; compare with the word.
    std::string secondaryObjectiveId = "null";
    std::string primaryObjectiveId = "null";
    WarRewardType rewardType = WarRewardType::ProductValueMultiplier;
    double rewardValue = 0;
    double diminishValue = 0;
    double diminishLowerCap = 0;
    bool isTutorial = false;

private:
    // Activity::Describe shows the pattern: each member is bound by its own Field call, and
    // declaring a member alone binds nothing.
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWar>& type);
};

/// Sheet "War Areas": the areas of every war, each naming its war, in map order.
class MetaDataStorageIdleWarArea : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleWarArea, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        // The two ids are joined by one blank: "W1" and "A2" give "W1 A2", and two empty ids give
        // a label of just the blank.
        return warId + " " + areaId;
    }

    std::string warId;
    std::string areaId;
    // Eight separate members and not an array, so code that walks the slots has to name each one.
    // An unused slot stays Null and has to be skipped.
    MissionId mission1 = MissionId::Null, mission2 = MissionId::Null, mission3 = MissionId::Null,
              mission4 = MissionId::Null, mission5 = MissionId::Null, mission6 = MissionId::Null,
              mission7 = MissionId::Null, mission8 = MissionId::Null;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWarArea>& type);
};

/// Sheet "Mission Archetypes".
class MetaDataStorageIdleWarMissionArchetypes : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleWarMissionArchetypes, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        // The Game:: prefix makes lookup start in the namespace, past any member called Name. A
        // row not yet filled is labelled "Null".
        return Game::Name(missionId);
    }

    MissionId missionId = MissionId::Null;
    // MissionType and DefenderId have no null value: their zero is a real kind. Only missionId
    // being Null tells an unfilled row from a low-altitude one.
    MissionType missionType = MissionType::Rec_LowAltitude;
    DefenderId defenderId = DefenderId::BasicFighters;
    int startingDefenders = 0;
    AircraftId attackerId = AircraftId::Area_Null;
    double deploymentDuration = 0;
    double replenishmentDuration = 0;
    int secondsWorthOfValue = 0;
    int hardCurrencyReward = 0;
    bool revealedAtStart = false;
    bool revealsArea = false;
    bool completeOnce = false;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWarMissionArchetypes>& type);
};

/// Sheet "Objectives Archetypes".
class MetaDataStorageIdleWarObjectiveArchetypes : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleWarObjectiveArchetypes, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return objectiveId;
    }

    std::string objectiveId;
    // Six slots here against eight in an area; the same rule holds, Null means the slot is unused.
    MissionId mission1 = MissionId::Null, mission2 = MissionId::Null, mission3 = MissionId::Null,
              mission4 = MissionId::Null, mission5 = MissionId::Null, mission6 = MissionId::Null;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWarObjectiveArchetypes>& type);
};

/// Sheet "Reinforcements".
class MetaDataStorageIdleWarReinforcements : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleWarReinforcements, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        // The label names the unit only, so two rows with the same unit and different spawners
        // look alike.
        return Game::Name(reinforcingUnit);
    }

    // Neither field can say "not set"; a fresh row reads as BasicFighters spawned by
    // Rec_LowAltitude.
    DefenderId reinforcingUnit = DefenderId::BasicFighters;
    MissionType reinforcementSpawner = MissionType::Rec_LowAltitude;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWarReinforcements>& type);
};

/// Sheet "Dispatch".
class MetaDataStorageIdleDispatchMission : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleDispatchMission, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return dispatchId;
    }

    std::string dispatchId;
    // Groups start at 1, so 0 is not what a fresh row holds.
    int dispatchGroup = 1;
    double softCurrencyRewardDuration = 0;
    double hcRewardValue = 0;
    double powerRequired = 0;
    double dispatchDuration = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleDispatchMission>& type);
};

/// Sheet "Vantrel Power": the power of one aircraft of each type.
class MetaDataStorageIdleVantrelPower : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleVantrelPower, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return Game::Name(airCraftId);
    }

    AircraftId airCraftId = AircraftId::Area_Null;
    int airCraftPower = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleVantrelPower>& type);
};

/// The campaign's rows out of the idle data, the areas gathered under their wars.
[[nodiscard]] WarData ReadWarData(const Torvane::DataStorageAsset& storage);

} // namespace Game
