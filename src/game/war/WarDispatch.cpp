/*
 * Stores one dispatch offer in the save file: apart from its authored row it holds no state, so
 * each getter reads the store and each setter writes through to it. An offer goes out with
 * SendOnMission and comes back with Return, and CellState is worked out from the start time and
 * the completion flag.
 */
#include "game/war/WarDispatch.h"

#include "data/save/SaveGameManager.h"

namespace Game {

WarDispatch::WarDispatch(const DispatchRow& row, Torvane::SaveGameManager& save, double softReward,
                         bool resetFlags)
    : row(row), save(&save) {
    // Without this an id drawn a second time would still show as complete. Offers restored from
    // the save pass false and keep their flags.
    if (resetFlags) {
        Write("MissionComplete", false);
        Write("IsCrit", false);
        Write("refreshWhenFinished", false);
    }
    // Rewards are written whenever the object is built, so a restored offer takes the price given
    // now.
    Write("ScReward", softReward);
    Write("HcReward", row.hcRewardValue);
}

void WarDispatch::Write(const char* suffix, double value) {
    save->SetDouble(Key(suffix), value);
    save->Save();
}

void WarDispatch::Write(const char* suffix, bool value) {
    save->SetBoolean(Key(suffix), value);
    save->Save();
}

double WarDispatch::SoftCurrencyReward() const { return save->GetDouble(Key("ScReward"), 0); }
double WarDispatch::HardCurrencyReward() const { return save->GetDouble(Key("HcReward"), 0); }
DispatchPlanes WarDispatch::PlanesOnDispatch() const {
    return save->GetDictionary<DispatchPlanes>(Key("planesSent")).value_or(DispatchPlanes{});
}
double WarDispatch::TimeDispatchStarted() const { return save->GetDouble(Key("TimeStarted"), 0); }
bool WarDispatch::HasDoneMission() const { return save->GetBoolean(Key("MissionComplete"), false); }
bool WarDispatch::IsCrit() const { return save->GetBoolean(Key("IsCrit"), false); }
void WarDispatch::SetIsCrit(bool value) { Write("IsCrit", value); }
bool WarDispatch::RefreshWhenFinished() const { return save->GetBoolean(Key("refreshWhenFinished"), false); }
void WarDispatch::SetRefreshWhenFinished(bool value) { Write("refreshWhenFinished", value); }

DispatchCellState WarDispatch::CellState() const {
    // The start time is tested first, so an offer that is out shows as OnMission whatever its
    // completion flag says.
    if (IsOnMission())
        return DispatchCellState::OnMission;
    return HasDoneMission() ? DispatchCellState::MissionComplete : DispatchCellState::Available;
}

void WarDispatch::SendOnMission(const DispatchPlanes& planes, double now) {
    // The aircraft are saved before the start time, because the time is what marks the offer as
    // out. It must be above 0 for IsOnMission to hold.
    save->SetDictionary(Key("planesSent"), planes);
    save->Save();
    Write("TimeStarted", now);
}

void WarDispatch::Return() {
    // Written as 0.0 to choose the overload for numbers. The list of aircraft sent is left in
    // place, so it can still be read after the return.
    Write("TimeStarted", 0.0);
    Write("MissionComplete", true);
}

} // namespace Game
