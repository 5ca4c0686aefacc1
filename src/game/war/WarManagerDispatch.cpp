// Dispatch errands: three offers, sending aircraft, their return and the result's payment.

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "game/war/WarManager.h"
#include "game/war/WarOdds.h"

#include <cmath>

namespace Game {

// The soft reward is worked out here, when the errand is made, from the income that the row's
// duration is worth.
std::unique_ptr<WarDispatch> WarManager::MakeDispatch(const std::string& id, bool resetFlags) const {
    const DispatchRow& row = GetMissionData(id);
    const double soft = services->OfflineReward(static_cast<int>(row.softCurrencyRewardDuration));
    return std::make_unique<WarDispatch>(row, Save(), soft, resetFlags);
}

std::vector<std::string> WarManager::ActiveDispatchMissionIds() const {
    // A save with no stored list gives an empty one, so callers need no special case for a new
    // game.
    return Save()
        .GetList<std::vector<std::string>>(ActiveDispatchMissionsKey)
        .value_or(std::vector<std::string>{});
}

void WarManager::StoreDispatchIds(const std::vector<std::string>& ids) {
    Save().SetList(ActiveDispatchMissionsKey, ids);
    Save().Save();
}

// The reference is good only until the errand is replaced, since RefreshDispatch destroys the
// object.
WarDispatch& WarManager::GetDispatch(const std::string& id) const {
    for (const auto& dispatch : dispatches)
        if (dispatch->Id() == id)
            return *dispatch;
    throw Engine::InvalidOperationError("No dispatch active with id" + id);
}

const DispatchRow& WarManager::GetMissionData(const std::string& id) const {
    for (const DispatchRow& row : data.dispatches)
        if (row.dispatchId == id)
            return row;
    throw Engine::InvalidOperationError("No Mission data found for " + id);
}

const PowerRow& WarManager::GetAircraftPower(AircraftId type) const {
    for (const PowerRow& row : data.powers)
        if (row.airCraftId == type)
            return row;
    throw Engine::InvalidOperationError("No Power data found for " + Game::Name(type));
}

int WarManager::GetCurrentDispatchPower(const DispatchPlanes& planes) const {
    // Two aircraft of power 30 and one of power 50 add up to 110. The planes are keyed by name, so
    // a name that matches no aircraft throws and is not counted as zero.
    int power = 0;
    for (const auto& [name, count] : planes) {
        const std::optional<AircraftId> type = ParseAircraftId(name);
        if (!type)
            throw Engine::ArgumentError("Requested value '" + name + "' was not found.");
        power += count * GetAircraftPower(*type).airCraftPower;
    }
    return power;
}

bool WarManager::IsACritRoll(WarDispatch& dispatch) {
    const float chance =
        WarOdds::GetDispatchCritPercentage(GetCurrentDispatchPower(dispatch.PlanesOnDispatch()),
                                           static_cast<int>(dispatch.MissionData().powerRequired));
    // With a chance of 25 a roll of 24 is a crit and 25 is not. Each call rolls anew and
    // overwrites the errand's flag, so it must run once per result.
    const int roll = services->RandomRange(0, 100);
    const bool crit = static_cast<float>(roll) < chance;
    dispatch.SetIsCrit(crit);
    return crit;
}

int WarManager::GetAircraftAmountByType(AircraftId type) const {
    // The unsigned index makes one test enough, as a negative id turns into a huge number and
    // fails it too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= AircraftIdCount)
        throw Engine::KeyNotFoundError("No Aircraft of type " + Game::Name(type));
    return services->ReadyAircraft()[index];
}

double WarManager::LastDispatchRefreshTime() const { return Save().GetDouble(LastDispatchRefreshTimeKey, 0); }

void WarManager::DispatchSent(const std::string& id, const DispatchPlanes& planes) {
    // Comes first so that an unknown id throws before any aircraft are deployed.
    GetDispatch(id).SendOnMission(planes, services->RealEpochSeconds());
    services->LogDesignEvent({"dispatch sent", id});
    for (const auto& [name, count] : planes) {
        const std::optional<AircraftId> type = ParseAircraftId(name);
        if (!type)
            throw Engine::ArgumentError("Requested value '" + name + "' was not found.");
        DeployAircraft(*type, count);
        // The arguments are destroyed and surviving, as in BattleOver, so aircraft sent on an
        // errand are booked as used up and none come back.
        services->ReturnAircraft(*type, count, 0);
    }
}

// The dispatch result and the battle share the dialog: a result waits while a battle dialog is
// up or a battle is fought, and a battle's arrival waits while a result is open.
bool WarManager::DispatchResultMayOpen() const {
    if (openResult || battleRunning || !screen)
        return false;
    return screen->DialogState() == WarMenuDialogState::None;
}

void WarManager::UpdateDispatches() {
    // A result left waiting goes first. Opening it fills openResult, which holds back the errands
    // below until it has been collected.
    if (unpaidResult && DispatchResultMayOpen()) {
        const DispatchResult result = *unpaidResult;
        unpaidResult.reset();
        ShowDispatchResult(result);
    }
    const double now = services->RealEpochSeconds();
    for (std::size_t i = 0; i < dispatches.size(); ++i) {
        WarDispatch& dispatch = *dispatches[i];
        if (!dispatch.IsOnMission())
            continue;
        const double started = dispatch.TimeDispatchStarted();
        const double duration = dispatch.MissionData().dispatchDuration;
        // Started at 1000 with a duration of 600, the slider stands at 0.25 when now is 1150. The
        // subtraction is done in double because epoch seconds are too large for a float to hold
        // exactly.
        if (screen)
            screen->UpdateDispatchProgressSlider(dispatch.Id(), static_cast<float>(now - started) /
                                                                    static_cast<float>(duration));
        // An errand that is finished but may not open yet stays on its mission and is tried again
        // on the next update. Opening one blocks the rest, so at most one opens in a pass.
        if (started + duration <= now && DispatchResultMayOpen()) {
            // The errand must be back before RefreshDispatch, which only postpones the replacement
            // of one still on its mission.
            dispatch.Return();
            ShowDispatchResult(dispatch);
            if (dispatch.RefreshWhenFinished()) {
                RefreshDispatch(dispatch);
                // The refresh destroyed this errand and changed the list being walked, so the loop
                // cannot go on.
                return;
            }
        }
    }
    // A save without a refresh time reads 0, which makes the first refresh due at once.
    if (LastDispatchRefreshTime() + data.tuning.dispatchRefreshTime <= now)
        RefreshActiveDispatchMissions();
}

void WarManager::ShowDispatchResult(WarDispatch& dispatch) {
    DispatchResult result;
    result.dispatchId = dispatch.Id();
    result.softReward = dispatch.SoftCurrencyReward();
    result.hardReward = dispatch.HardCurrencyReward();
    // The crit is rolled as the result is made and stored with it, so reopening a saved result
    // does not roll again.
    result.isCrit = IsACritRoll(dispatch);
    ShowDispatchResult(result);
}

// The result is saved as it opens: the errand is already marked returned, so a game stopped
// without a quit would otherwise lose what it pays.
void WarManager::ShowDispatchResult(const DispatchResult& result) {
    openResult = result;
    StoreOpenDispatchResult();
    if (screen)
        screen->OpenDispatchRackup(*openResult);
}

namespace {
// These keys are built on the id's own key and name values in players' saves, so changing a suffix
// would lose a result stored under the old one.
const std::string ResultSoft = std::string(WarManager::OpenDispatchResultKey) + "ScReward";
const std::string ResultHard = std::string(WarManager::OpenDispatchResultKey) + "HcReward";
const std::string ResultCrit = std::string(WarManager::OpenDispatchResultKey) + "IsCrit";
const std::string ResultVideo = std::string(WarManager::OpenDispatchResultKey) + "WatchedVideo";
} // namespace

void WarManager::StoreOpenDispatchResult() {
    if (!openResult)
        return;
    Save().SetDouble(ResultSoft, openResult->softReward);
    Save().SetDouble(ResultHard, openResult->hardReward);
    Save().SetBoolean(ResultCrit, openResult->isCrit);
    Save().SetBoolean(ResultVideo, openResult->watchedVideo);
    Save().SetString(OpenDispatchResultKey, openResult->dispatchId);
    Save().Save();
}

// Does not write the save itself; CollectDispatchResult does that after the payment.
void WarManager::ForgetOpenDispatchResult() {
    for (const std::string& key :
         {std::string(OpenDispatchResultKey), ResultSoft, ResultHard, ResultCrit, ResultVideo})
        Save().DeleteKey(key);
}

// A stored amount that is not a sound figure drops the result rather than pay a made-up one.
std::optional<DispatchResult> WarManager::StoredDispatchResult() const {
    DispatchResult result;
    result.dispatchId = Save().GetString(OpenDispatchResultKey, "");
    // A missing amount reads as -1 and fails the test below, while a stored 0 is a valid reward.
    result.softReward = Save().GetDouble(ResultSoft, -1);
    result.hardReward = Save().GetDouble(ResultHard, -1);
    result.isCrit = Save().GetBoolean(ResultCrit, false);
    result.watchedVideo = Save().GetBoolean(ResultVideo, false);
    const auto sound = [](double amount) { return std::isfinite(amount) && amount >= 0; };
    if (result.dispatchId.empty() || !sound(result.softReward) || !sound(result.hardReward))
        return std::nullopt;
    return result;
}

void WarManager::DispatchVideoWatched() {
    if (!openResult)
        return;
    openResult->watchedVideo = true;
    // Stored again at once so that the doubled reward survives a stop before collecting.
    StoreOpenDispatchResult();
}

bool WarManager::CollectDispatchResult(bool closedWithoutCollecting) {
    if (!openResult)
        return false;
    const DispatchResult result = *openResult;
    // The result is cleared before anything is paid, so a second call finds none and returns
    // false.
    openResult.reset();
    ForgetOpenDispatchResult();
    const double crit = result.isCrit ? 2 : 1;
    // A soft reward of 100 with a crit and a watched video pays 400. Closing without collecting
    // gives up the video's share but keeps the crit, so it pays 200.
    const double video = !closedWithoutCollecting && result.watchedVideo ? 2 : 1;
    const std::string source = closedWithoutCollecting ? "Dispatch" : "dispatch";
    services->AwardCurrency(result.softReward * crit * video, source, result.dispatchId);
    services->AwardHardCurrency(result.hardReward * crit * video, source, result.dispatchId);
    Save().Save();
    return true;
}

void WarManager::RefreshDispatch(WarDispatch& dispatch) {
    if (dispatch.IsOnMission()) {
        // An errand under way is not taken from the player; UpdateDispatches replaces it once its
        // result has been shown.
        dispatch.SetRefreshWhenFinished(true);
        return;
    }
    // The id and group are copied because the next step destroys the errand they belong to.
    const std::string id = dispatch.Id();
    const int group = dispatch.MissionData().dispatchGroup;
    std::erase_if(dispatches, [&dispatch](const auto& each) { return each.get() == &dispatch; });
    std::vector<std::string> ids = ActiveDispatchMissionIds();
    if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end())
        ids.erase(at);
    // Must be stored before AddDispatchForGroup, which reads the list from the save again.
    StoreDispatchIds(ids);
    AddDispatchForGroup(group);
    if (screen)
        screen->RefreshDispatchList();
}

void WarManager::RefreshActiveDispatchMissions() {
    const std::size_t count = dispatches.size();
    // With groups 1, 2 and 3 in slots 0, 1 and 2, each replacement lands in the slot just emptied,
    // so the index still meets every errand once. The second test guards against a list that
    // shrank.
    for (std::size_t i = 0; i < count && i < dispatches.size(); ++i)
        RefreshDispatch(*dispatches[i]);
    if (dispatches.empty())
        for (int group = 1; group <= 3; ++group)
            AddDispatchForGroup(group);
    Save().SetDouble(LastDispatchRefreshTimeKey, services->RealEpochSeconds());
    Save().Save();
    if (screen)
        screen->RefreshDispatchList();
}

void WarManager::AddDispatchForGroup(int group) {
    // Shuffles the row indexes from the end down. Each draw must stay below i, the size of the
    // part not yet settled.
    for (std::size_t i = shuffledDispatchRows.size(); i > 1; --i)
        std::swap(
            shuffledDispatchRows[i - 1],
            shuffledDispatchRows[static_cast<std::size_t>(services->RandomRange(0, static_cast<int>(i)))]);
    std::vector<std::string> ids = ActiveDispatchMissionIds();
    for (std::size_t index : shuffledDispatchRows) {
        const DispatchRow& row = data.dispatches[index];
        if (row.dispatchGroup != group)
            continue;
        // Group 3 goes to slot 2 when two ids are stored and to slot 1 when there is only one. The
        // errands below use the same slot, which keeps both lists in the same order.
        const std::size_t at = std::min(static_cast<std::size_t>(std::max(group - 1, 0)), ids.size());
        ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), row.dispatchId);
        dispatches.insert(dispatches.begin() + static_cast<std::ptrdiff_t>(std::min(at, dispatches.size())),
                          MakeDispatch(row.dispatchId, true));
        // One offer per group is enough. If no row has the group, nothing is added and the ids are
        // stored unchanged.
        break;
    }
    StoreDispatchIds(ids);
}

void WarManager::DebugAutoCompleteDispatches() {
    const double now = services->RealEpochSeconds();
    for (const auto& dispatch : dispatches)
        if (dispatch->IsOnMission()) {
            // Moves the stored start back by the full duration, so the next update that reads it
            // finds the errand finished.
            Save().SetDouble(dispatch->Id() + "TimeStarted", now - dispatch->MissionData().dispatchDuration);
            Save().Save();
        }
}

void WarManager::DebugRefreshDispatches() {
    // Puts the last refresh exactly one interval back, which the comparison in UpdateDispatches
    // already accepts as due.
    Save().SetDouble(LastDispatchRefreshTimeKey,
                     services->RealEpochSeconds() - data.tuning.dispatchRefreshTime);
    Save().Save();
}

} // namespace Game
