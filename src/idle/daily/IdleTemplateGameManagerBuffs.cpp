// Chest buffs: two slots that a chest reward of the daily menu fills for its duration, and the
// factors they put on the economy beside the gem items'.

#include "data/save/SaveGameManager.h"
#include "engine/math/Saturate.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"

namespace Template {

namespace {

constexpr const char* CurrencyIdentifier = "currency";

// Gives an empty string for a row without a first identifier, so callers can compare the result
// directly.
std::string IdentifierOf(const MetaDataStorageIdleDailyReward& row) {
    std::string identifier;
    return row.GetType1Identifier(identifier) ? identifier : std::string();
}

} // namespace

// The id alone does not make a slot taken: the rest of the code treats a slot as filled when its
// start epoch is not 0.
std::string IdleTemplateGameManager::ChestBuff1() { return SaveGameManager().GetString(ChestBuff1Key, ""); }
void IdleTemplateGameManager::SetChestBuff1(const std::string& id) {
    SaveGameManager().SetString(ChestBuff1Key, id);
}
std::string IdleTemplateGameManager::ChestBuff2() { return SaveGameManager().GetString(ChestBuff2Key, ""); }
void IdleTemplateGameManager::SetChestBuff2(const std::string& id) {
    SaveGameManager().SetString(ChestBuff2Key, id);
}
int IdleTemplateGameManager::ChestBuff1StartEpoch() {
    return SaveGameManager().GetInt(ChestBuff1StartTimeKey, 0);
}
int IdleTemplateGameManager::ChestBuff2StartEpoch() {
    return SaveGameManager().GetInt(ChestBuff2StartTimeKey, 0);
}

// This setter raises the event and the id setter does not. Whoever fills a slot should therefore
// store the id first, or listeners recompute the economy with the slot's previous buff.
void IdleTemplateGameManager::SetChestBuff1StartEpoch(int seconds) {
    SaveGameManager().SetInt(ChestBuff1StartTimeKey, seconds);
    DailyBuffHasChanged.Invoke();
}

void IdleTemplateGameManager::SetChestBuff2StartEpoch(int seconds) {
    SaveGameManager().SetInt(ChestBuff2StartTimeKey, seconds);
    DailyBuffHasChanged.Invoke();
}

// Null when no row has the id, which happens for a saved id the table no longer holds. The list
// must have been loaded by SetupDailyRewards.
MetaDataStorageIdleDailyReward* IdleTemplateGameManager::GetDailyRewardWithID(const std::string& id) const {
    for (MetaDataStorageIdleDailyReward* row : dailyRewardList)
        if (row->id == id)
            return row;
    return nullptr;
}

// The row list is loaded before the slots are checked, because the check looks their ids up in it.
// The chosen list is emptied here and filled again by SetupDailyRewardValues.
void IdleTemplateGameManager::SetupDailyRewards() {
    dailyChosenRewardList.clear();
    dailyRewardList = MetaDataStorage().GetDataStorage<MetaDataStorageIdleDailyReward>();
    // A currency reward is paid when it is drawn; it never holds a slot across a restart. Nor does
    // a buff the table no longer has: nothing could ever time it out.
    const MetaDataStorageIdleDailyReward* first = GetDailyRewardWithID(ChestBuff1());
    // A slot that is free already is left alone, so no needless change event goes out.
    if (ChestBuff1StartEpoch() != 0 && (!first || IdentifierOf(*first) == CurrencyIdentifier)) {
        SetChestBuff1StartEpoch(0);
        SetChestBuff1("");
    }
    const MetaDataStorageIdleDailyReward* second = GetDailyRewardWithID(ChestBuff2());
    if (ChestBuff2StartEpoch() != 0 && (!second || IdentifierOf(*second) == CurrencyIdentifier)) {
        SetChestBuff2StartEpoch(0);
        SetChestBuff2("");
    }
}

// Decides whether a chest may offer this reward. Currency needs no slot and always passes; two
// filled slots refuse all else and two free ones accept it. With one slot filled, the reward must
// differ from the active buff.
bool IdleTemplateGameManager::IsDailyBuffAvailable(const MetaDataStorageIdleDailyReward& reward) {
    if (IdentifierOf(reward) == CurrencyIdentifier)
        return true;
    const bool firstTaken = ChestBuff1StartEpoch() != 0;
    if (firstTaken && ChestBuff2StartEpoch() != 0)
        return false;
    if (!firstTaken && ChestBuff2StartEpoch() == 0)
        return true;
    // Exactly one slot is filled at this point, so this picks the one that is.
    const MetaDataStorageIdleDailyReward* active =
        GetDailyRewardWithID(firstTaken ? ChestBuff1() : ChestBuff2());
    if (!active)
        return true;
    // The first kind of target that both rows have decides: modifier, then upgrade, then
    // identifier. Two buffs on the same upgrade are refused, while a modifier buff beside an
    // upgrade buff shares no kind and falls through to true.
    IdleModifier modifier{}, activeModifier{};
    if (reward.GetType1Modifier(modifier) && active->GetType1Modifier(activeModifier))
        return modifier != activeModifier;
    IdleUpgrade kind{}, activeKind{};
    if (reward.GetType1Upgrade(kind) && active->GetType1Upgrade(activeKind))
        return kind != activeKind;
    std::string identifier, activeIdentifier;
    if (reward.GetType1Identifier(identifier) && active->GetType1Identifier(activeIdentifier))
        return identifier != activeIdentifier;
    return true;
}

// Finds the row of a running buff that satisfies the predicate. If the first slot's buff is about
// something else, the second slot still gets its turn. Elapsed time is not looked at: a slot
// counts until its start epoch is set to 0.
const MetaDataStorageIdleDailyReward* IdleTemplateGameManager::ActiveBuff(
    const std::function<bool(const MetaDataStorageIdleDailyReward&)>& matches) {
    const auto find = [&](const std::string& id) -> const MetaDataStorageIdleDailyReward* {
        for (const MetaDataStorageIdleDailyReward* row : dailyRewardList)
            if (matches(*row) && row->id == id)
                return row;
        return nullptr;
    };
    // Only one buff answers: the first slot's, else the second's; two are never combined.
    if (ChestBuff1StartEpoch() != 0)
        if (const MetaDataStorageIdleDailyReward* found = find(ChestBuff1()))
            return found;
    if (ChestBuff2StartEpoch() != 0)
        return find(ChestBuff2());
    return nullptr;
}

// Without a matching buff the factor is 1.0, so callers can multiply without asking whether one is
// active.
double IdleTemplateGameManager::GetDailyRewardMultiplier(IdleModifier modifier) {
    const auto* buff = ActiveBuff([&](const MetaDataStorageIdleDailyReward& row) {
        IdleModifier own{};
        return row.GetType1Modifier(own) && own == modifier;
    });
    return buff ? static_cast<double>(buff->multiplier1) : 1.0;
}

double IdleTemplateGameManager::GetDailyRewardMultiplier(IdleUpgrade kind) {
    const auto* buff = ActiveBuff([&](const MetaDataStorageIdleDailyReward& row) {
        IdleUpgrade own{};
        return row.GetType1Upgrade(own) && own == kind;
    });
    return buff ? static_cast<double>(buff->multiplier1) : 1.0;
}

double IdleTemplateGameManager::GetDailyRewardMultiplier(const std::string& identifier) {
    const auto* buff = ActiveBuff([&](const MetaDataStorageIdleDailyReward& row) {
        std::string own;
        return row.GetType1Identifier(own) && own == identifier;
    });
    return buff ? static_cast<double>(buff->multiplier1) : 1.0;
}

// Reads the same multiplier1 field as the multiplier functions, but as a whole number to add, with
// 0 as the neutral value. A buff of 2 is thus either a factor of 2.0 or an offset of 2, depending
// on which function the caller picks.
int IdleTemplateGameManager::GetDailyRewardOffset(IdleUpgrade kind) {
    const auto* buff = ActiveBuff([&](const MetaDataStorageIdleDailyReward& row) {
        IdleUpgrade own{};
        return row.GetType1Upgrade(own) && own == kind;
    });
    return buff ? Engine::SaturateToInt(buff->multiplier1) : 0;
}

// The amount goes through int here too, so this overload returns whole numbers although its type
// is double.
double IdleTemplateGameManager::GetDailyRewardOffset(const std::string& identifier) {
    const auto* buff = ActiveBuff([&](const MetaDataStorageIdleDailyReward& row) {
        std::string own;
        return row.GetType1Identifier(own) && own == identifier;
    });
    return buff ? static_cast<double>(Engine::SaturateToInt(buff->multiplier1)) : 0.0;
}

// The two sources multiply: a gem factor of 1.5 and a buff of 2 give 3. With no buff the gem
// factor stands alone.
double IdleTemplateGameManager::WalkSpeedMultiplier() {
    const std::string walkSpeed = "walkspeed";
    return GetHardCurrencyMultiplier(walkSpeed) * GetDailyRewardMultiplier(walkSpeed);
}

// Connects the change event to the refresh below; from then on each write of a slot's start epoch,
// clearing included, triggers it.
void IdleTemplateGameManager::SetupSplitSceneDailyRewards() {
    dailyBuffSubscription = DailyBuffHasChanged.Subscribe(Token(), [this] { OnDailyBuffChanged(); });
}

void IdleTemplateGameManager::OnDailyBuffChanged() {
    // Prices are asked afresh; what the world keeps of the economy is refreshed here.
    ApplyWalkSpeed();
    RefreshData();
    GameModifierChanged();
}

} // namespace Template
