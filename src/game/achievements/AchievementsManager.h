#pragma once

#include "idle/rows/MetaDataStorageIdleAchievements.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Game {

/// One goal of either table. For base goals `target` is an area name and `element` names the
/// soldier class counted; for war goals `target` is an aircraft type and `element` a war id.
struct AchievementRow {
    std::string id;
    Template::Achievements::Condition condition = Template::Achievements::Condition::areabuilt;
    std::string target;
    std::string element;
    int amount = 0;
    double rewardSoftCurrency = 0;
    double rewardHardCurrency = 0;
};

enum class AchievementStatus { NotStarted = 0, Started = 1, Completed = 2, ClaimedReward = 3 };

/// One of the four slots; an empty id marks an empty slot.
struct CurrentAchievement {
    std::string id;
    int progress = 0;
    int startingProgress = 0;
};

/// What the achievements need from the game: the save store, the state they measure, and the
/// payment and notice of a claim. The game binds it to its managers; tests give a fake.
class AchievementsWorld {
public:
    virtual ~AchievementsWorld() = default;
    [[nodiscard]] virtual std::string GetText(const std::string& key, const std::string& fallback) = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual int GetNumber(const std::string& key, int fallback) = 0;
    virtual void SetNumber(const std::string& key, int value) = 0;

    [[nodiscard]] virtual bool AreaUnlocked(const std::string& area) = 0;
    /// The level of the upgrade: of the area when one is named, else the plain level.
    [[nodiscard]] virtual int UpgradeLevel(Template::IdleUpgrade upgrade, const std::string& area) = 0;
    [[nodiscard]] virtual bool HangarUnlocked(const std::string& aircraft) = 0;
    /// Whether the war of that id has been won at least once.
    [[nodiscard]] virtual bool WarCompleted(const std::string& warId) = 0;

    virtual void PayReward(const AchievementRow& row, glm::vec3 position) = 0;
    virtual void LogClaim(const std::string& id) = 0;
    /// Whether a completed goal waits to be claimed.
    virtual void SetAchievementWaiting(bool waiting) = 0;
};

/// Four current goals: slots 0 to 2 from the base table, slot 3 from the war table. Each row is
/// offered once, in table order; progress and status live in the save store.
class AchievementsManager {
public:
    static constexpr int SlotCount = 4;
    static constexpr int WarSlot = 3;
    static constexpr const char* CurrentIdKey = "currentAchievementID_";
    static constexpr const char* ProgressKey = "currentAchievementProgress_";
    static constexpr const char* StatusKey = "achievementStatus_";

    AchievementsManager(AchievementsWorld& world, std::vector<AchievementRow> baseRows,
                        std::vector<AchievementRow> warRows);
    virtual ~AchievementsManager() = default;
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    [[nodiscard]] const AchievementRow* GetAchievement(const std::string& id) const;
    [[nodiscard]] const AchievementRow* GetWarAchievement(const std::string& id) const;
    /// The base row of the id, else the war row.
    [[nodiscard]] const AchievementRow* GetAnyAchievement(const std::string& id) const;
    [[nodiscard]] int GetAchievementProgress(const std::string& id);
    [[nodiscard]] int GetAchievementStartingProgress(const std::string& id) const;
    [[nodiscard]] int GetAchievementAmount(const std::string& id) const;
    [[nodiscard]] double GetAchievementSoftReward(const std::string& id) const;
    [[nodiscard]] AchievementStatus GetStatus(const std::string& id, AchievementStatus fallback);
    [[nodiscard]] bool IsComplete(const CurrentAchievement& slot) const;

    [[nodiscard]] CurrentAchievement GetNextCurrentAchievement();
    [[nodiscard]] CurrentAchievement GetNextWarAchievement();
    void CheckAchievementStartingProgress(int slot);
    void UpdateCurrentAchievements();
    void UpdateAchievementSelector();
    /// Orders the base slots: completed goals first, the larger soft reward first; then the
    /// incomplete ones in their order; empty slots last. The war goal keeps slot 3.
    void SortCurrentAchievements();
    /// The filled slots in the order the cards show them: as the sort, but a completed war goal
    /// comes after the completed base goals without leaving its slot.
    [[nodiscard]] std::vector<int> DisplayOrder() const;
    /// Pays a completed, unclaimed goal of a current slot once; false for anything else.
    bool ClaimAchievementReward(const std::string& id, glm::vec3 position);

    // Trackers, bound to the game's events.
    void TrackAchievementAreaUnlock(const std::string& area);
    void TrackAchievementUpgrade(Template::IdleUpgrade upgrade, int level);
    void TrackAchievementAreaUpgrade(Template::IdleUpgrade upgrade, const std::string& area, int level);
    void TrackWarAchievementHangarUnlock(const std::string& aircraft);
    void TrackWarAchievementAircraftBuilt(const std::string& aircraft);
    void TrackWarAchievementBattlesWon();
    void TrackWarAchievementWarWon(const std::string& warId);
    void TrackStatSoldierGraduated(int count);
    void TrackStatSoldierTrained(const std::string& area);

    std::array<CurrentAchievement, SlotCount> CurrentAchievements;

    [[nodiscard]] const std::vector<AchievementRow>& BaseRows() const { return baseRows; }
    [[nodiscard]] const std::vector<AchievementRow>& WarRows() const { return warRows; }

private:
    [[nodiscard]] CurrentAchievement Next(const std::vector<AchievementRow>& rows, bool war);
    /// Stores the new progress of the slot's goal and copies it into the slot.
    void SetProgress(int slot, int progress);
    void TakeNext(int slot);
    [[nodiscard]] bool IsWar(const std::string& id) const {
        return GetWarAchievement(id) && !GetAchievement(id);
    }

    AchievementsWorld& world;
    std::vector<AchievementRow> baseRows;
    std::vector<AchievementRow> warRows;
};

/// The gate a gate area names: "Gate_03" gives 3; 0 when the name does not read as a number.
[[nodiscard]] int GateNumber(const std::string& area);
/// The upgrade that an upgrade condition measures; none for the other conditions.
[[nodiscard]] bool UpgradeOfCondition(Template::Achievements::Condition condition,
                                      Template::IdleUpgrade& upgrade);

} // namespace Game
