/*
 * Registers the row types of the war tables with the engine and turns the rows of a storage asset
 * into one WarData. Each Describe ties field names to the members of its row type; ReadWarData
 * reads those members and sorts them into the lists for wars, missions, objectives,
 * reinforcements, dispatches and powers. Nothing here links the two halves, so a new column needs
 * its member, its Describe entry and its place in ReadWarData. The lists keep the order in which
 * the storage yields the rows.
 */
#include "game/war/WarRows.h"

#include "engine/types/Register.h"

// The registrations stand outside the namespace, hence the full names. A new reward type has to be
// added to this list as well as to the enum.
VANTREL_ENUM(Game::MetaDataStorageIdleWar::WarRewardType, ProductValueMultiplier)
VANTREL_REGISTER(Game::MetaDataStorageIdleWar)
VANTREL_REGISTER(Game::MetaDataStorageIdleWarArea)
VANTREL_REGISTER(Game::MetaDataStorageIdleWarMissionArchetypes)
VANTREL_REGISTER(Game::MetaDataStorageIdleWarObjectiveArchetypes)
VANTREL_REGISTER(Game::MetaDataStorageIdleWarReinforcements)
VANTREL_REGISTER(Game::MetaDataStorageIdleDispatchMission)
VANTREL_REGISTER(Game::MetaDataStorageIdleVantrelPower)

namespace Game {

// The quoted text is the name the engine is given, the pointer the member behind it. Renaming a
// member therefore leaves the field's name alone, while changing the text renames the field.
void MetaDataStorageIdleWar::Describe(Engine::TypeBuilder<MetaDataStorageIdleWar>& type) {
    using Row = MetaDataStorageIdleWar;
    type.Field("warId", &Row::warId)
        .Field("mapId", &Row::mapId)
        .Field("warUnlockDependency", &Row::warUnlockDependency)
        .Field("deploymentDurationModifier", &Row::deploymentDurationModifier)
        .Field("replenishmentDurationModifier", &Row::replenishmentDurationModifier)
        .Field("startingDefendersModifier", &Row::startingDefendersModifier)
        .Field("secondaryObjectiveId", &Row::secondaryObjectiveId)
        .Field("primaryObjectiveId", &Row::primaryObjectiveId)
        .Field("rewardType", &Row::rewardType)
        .Field("rewardValue", &Row::rewardValue)
        .Field("diminishValue", &Row::diminishValue)
        .Field("diminishLowerCap", &Row::diminishLowerCap)
        .Field("isTutorial", &Row::isTutorial);
}

void MetaDataStorageIdleWarArea::Describe(Engine::TypeBuilder<MetaDataStorageIdleWarArea>& type) {
    using Row = MetaDataStorageIdleWarArea;
    // An area has eight fixed mission slots. A ninth would need a new member, a line here and a
    // further entry in the list that ReadWarData builds.
    type.Field("warId", &Row::warId)
        .Field("areaId", &Row::areaId)
        .Field("mission1", &Row::mission1)
        .Field("mission2", &Row::mission2)
        .Field("mission3", &Row::mission3)
        .Field("mission4", &Row::mission4)
        .Field("mission5", &Row::mission5)
        .Field("mission6", &Row::mission6)
        .Field("mission7", &Row::mission7)
        .Field("mission8", &Row::mission8);
}

void MetaDataStorageIdleWarMissionArchetypes::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleWarMissionArchetypes>& type) {
    using Row = MetaDataStorageIdleWarMissionArchetypes;
    // The starting defenders and both durations each have a matching modifier in the war row, so
    // one archetype can play out differently from war to war.
    type.Field("missionId", &Row::missionId)
        .Field("missionType", &Row::missionType)
        .Field("defenderId", &Row::defenderId)
        .Field("startingDefenders", &Row::startingDefenders)
        .Field("attackerId", &Row::attackerId)
        .Field("deploymentDuration", &Row::deploymentDuration)
        .Field("replenishmentDuration", &Row::replenishmentDuration)
        .Field("secondsWorthOfValue", &Row::secondsWorthOfValue)
        .Field("hardCurrencyReward", &Row::hardCurrencyReward)
        .Field("revealedAtStart", &Row::revealedAtStart)
        .Field("revealsArea", &Row::revealsArea)
        .Field("completeOnce", &Row::completeOnce);
}

void MetaDataStorageIdleWarObjectiveArchetypes::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleWarObjectiveArchetypes>& type) {
    using Row = MetaDataStorageIdleWarObjectiveArchetypes;
    // Six slots here against the eight of an area, so the two lists can't share a fixed length.
    type.Field("objectiveId", &Row::objectiveId)
        .Field("mission1", &Row::mission1)
        .Field("mission2", &Row::mission2)
        .Field("mission3", &Row::mission3)
        .Field("mission4", &Row::mission4)
        .Field("mission5", &Row::mission5)
        .Field("mission6", &Row::mission6);
}

void MetaDataStorageIdleWarReinforcements::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleWarReinforcements>& type) {
    using Row = MetaDataStorageIdleWarReinforcements;
    // A row holds a single pair, and ReadWarData passes each pair on as its own entry without
    // grouping them.
    type.Field("reinforcingUnit", &Row::reinforcingUnit)
        .Field("reinforcementSpawner", &Row::reinforcementSpawner);
}

void MetaDataStorageIdleDispatchMission::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleDispatchMission>& type) {
    using Row = MetaDataStorageIdleDispatchMission;
    type.Field("dispatchId", &Row::dispatchId)
        .Field("dispatchGroup", &Row::dispatchGroup)
        .Field("softCurrencyRewardDuration", &Row::softCurrencyRewardDuration)
        .Field("hcRewardValue", &Row::hcRewardValue)
        .Field("powerRequired", &Row::powerRequired)
        .Field("dispatchDuration", &Row::dispatchDuration);
}

void MetaDataStorageIdleVantrelPower::Describe(Engine::TypeBuilder<MetaDataStorageIdleVantrelPower>& type) {
    using Row = MetaDataStorageIdleVantrelPower;
    // The capital C belongs to the field names, in the text as well as in the members.
    type.Field("airCraftId", &Row::airCraftId).Field("airCraftPower", &Row::airCraftPower);
}

WarData ReadWarData(const Torvane::DataStorageAsset& storage) {
    WarData data;
    // Fetched once ahead of the loop, because every war goes through the full list of areas.
    const auto areas = storage.GetDataStorage<MetaDataStorageIdleWarArea>();
    for (const MetaDataStorageIdleWar* row : storage.GetDataStorage<MetaDataStorageIdleWar>()) {
        // Filled by member name, so the order of these lines is free, unlike in the brace lists
        // further down.
        WarRow war;
        war.warId = row->warId;
        war.mapId = row->mapId;
        war.warUnlockDependency = row->warUnlockDependency;
        war.deploymentDurationModifier = row->deploymentDurationModifier;
        war.replenishmentDurationModifier = row->replenishmentDurationModifier;
        war.startingDefendersModifier = row->startingDefendersModifier;
        war.secondaryObjectiveId = row->secondaryObjectiveId;
        war.primaryObjectiveId = row->primaryObjectiveId;
        war.rewardValue = row->rewardValue;
        war.diminishValue = row->diminishValue;
        war.diminishLowerCap = row->diminishLowerCap;
        war.isTutorial = row->isTutorial;
        // Areas of all wars share one table, so each war picks out the rows that carry its id. A
        // war without a match keeps no areas, and an area whose id fits no war is dropped without
        // an error. All eight slots are passed on, whatever they hold, which keeps positions
        // fixed: mission3 is the third entry.
        for (const MetaDataStorageIdleWarArea* area : areas)
            if (area->warId == row->warId)
                war.warAreas.push_back({area->warId,
                                        area->areaId,
                                        {area->mission1, area->mission2, area->mission3, area->mission4,
                                         area->mission5, area->mission6, area->mission7, area->mission8}});
        // Moved only after its areas are collected, as war mustn't be read afterwards.
        data.wars.push_back(std::move(war));
    }
    // The values are matched to the target's members by position, not by name. Their order must
    // follow the target struct: two values of the same type that trade places, such as the two
    // durations, would still compile and end up in each other's member.
    for (const MetaDataStorageIdleWarMissionArchetypes* row :
         storage.GetDataStorage<MetaDataStorageIdleWarMissionArchetypes>())
        data.missions.push_back({row->missionId, row->missionType, row->defenderId, row->startingDefenders,
                                 row->attackerId, row->deploymentDuration, row->replenishmentDuration,
                                 row->secondsWorthOfValue, row->hardCurrencyReward, row->revealedAtStart,
                                 row->revealsArea, row->completeOnce});
    // The inner braces gather the six slots into one member beside the objective's id.
    for (const MetaDataStorageIdleWarObjectiveArchetypes* row :
         storage.GetDataStorage<MetaDataStorageIdleWarObjectiveArchetypes>())
        data.objectives.push_back(
            {row->objectiveId,
             {row->mission1, row->mission2, row->mission3, row->mission4, row->mission5, row->mission6}});
    for (const MetaDataStorageIdleWarReinforcements* row :
         storage.GetDataStorage<MetaDataStorageIdleWarReinforcements>())
        data.reinforcements.push_back({row->reinforcingUnit, row->reinforcementSpawner});
    // Filled by position as well, so a member inserted into the target struct shifts the values
    // after it unless this list changes with it.
    for (const MetaDataStorageIdleDispatchMission* row :
         storage.GetDataStorage<MetaDataStorageIdleDispatchMission>())
        data.dispatches.push_back({row->dispatchId, row->dispatchGroup, row->softCurrencyRewardDuration,
                                   row->hcRewardValue, row->powerRequired, row->dispatchDuration});
    // Each row becomes an entry of its own. An aircraft listed twice appears twice, and whoever
    // looks up its power settles which one counts.
    for (const MetaDataStorageIdleVantrelPower* row :
         storage.GetDataStorage<MetaDataStorageIdleVantrelPower>())
        data.powers.push_back({row->airCraftId, row->airCraftPower});
    // A table without rows merely skips its loop, so callers have to cope with empty lists.
    return data;
}

} // namespace Game
