#pragma once

#include <string>

namespace Game::Statistics {

enum class StatisticID {
    moneyEarnedSoft,
    moneySpentSoft,
    moneyEarnedHard,
    moneySpentHard,
    soldiersGraduated,
    soldiersDischarged,
    soldiersTrainedInArea,
    busesArrived,
    ferriesArrived,
    boatsLaunched,
    dominationAttackSuccessful,
    dominationAttackFailed
};

/// Where the game reports what it counts. The game keeps no statistics: reports are taken and
/// dropped, and every reading is 0.
class StatisticsManager {
public:
    StatisticsManager() = delete;
    static void IncrementStat(StatisticID, double) {}
    static void SetStat(StatisticID, double) {}
    [[nodiscard]] static double GetStat(StatisticID) { return 0; }
    static void IncrementSolidersTrainedInArea(const std::string&) {}
    [[nodiscard]] static int GetSolidersTrainedInArea(const std::string&) { return 0; }
};

} // namespace Game::Statistics
