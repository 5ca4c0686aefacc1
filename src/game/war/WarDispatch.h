#pragma once

#include "game/war/WarData.h"

#include <map>
#include <string>

namespace Torvane {
class SaveGameManager;
}

namespace Game {

/// The aircraft sent on an errand, by type name.
using DispatchPlanes = std::map<std::string, int>;

/// One active dispatch offer. Its keys are its id followed by a suffix and are never deleted, so
/// an id drawn again finds its last aircraft.
class WarDispatch {
public:
    /// Prices the soft reward at the economy of now; `resetFlags` starts a fresh offer.
    WarDispatch(const DispatchRow& row, Torvane::SaveGameManager& save, double softReward, bool resetFlags);

    [[nodiscard]] const std::string& Id() const { return row.dispatchId; }
    [[nodiscard]] const DispatchRow& MissionData() const { return row; }

    [[nodiscard]] double SoftCurrencyReward() const;
    [[nodiscard]] double HardCurrencyReward() const;
    [[nodiscard]] DispatchPlanes PlanesOnDispatch() const;
    [[nodiscard]] double TimeDispatchStarted() const;
    [[nodiscard]] bool HasDoneMission() const;
    [[nodiscard]] bool IsCrit() const;
    void SetIsCrit(bool value);
    [[nodiscard]] bool RefreshWhenFinished() const;
    void SetRefreshWhenFinished(bool value);
    [[nodiscard]] bool IsOnMission() const { return TimeDispatchStarted() > 0; }
    [[nodiscard]] DispatchCellState CellState() const;

    void SendOnMission(const DispatchPlanes& planes, double now);
    void Return();

private:
    [[nodiscard]] std::string Key(const char* suffix) const { return row.dispatchId + suffix; }
    void Write(const char* suffix, double value);
    void Write(const char* suffix, bool value);

    DispatchRow row;
    Torvane::SaveGameManager* save;
};

/// A dispatch result on screen: what it shows is what it pays, whatever happens to the offer.
struct DispatchResult {
    std::string dispatchId;
    double softReward = 0;
    double hardReward = 0;
    bool isCrit = false;
    bool watchedVideo = false;
};

} // namespace Game
