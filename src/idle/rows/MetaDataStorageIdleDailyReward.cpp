/*
 * Reads a daily reward row and answers what its target is. ReadColumn splits the rewardType cell
 * into the type1 members through IdleTarget::Parse, and the three getters then report from those
 * members, so they are meaningful only after the row is read.
 */
#include "idle/rows/MetaDataStorageIdleDailyReward.h"

#include "engine/types/Register.h"
#include "idle/rows/DailyCellType.h"

#include <strings.h>

VANTREL_ENUM(Game::DailyCellType, Coins, Gems_, Chest, AirCr)

namespace Template {

std::string
MetaDataStorageIdleDailyReward::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return id;
}

bool MetaDataStorageIdleDailyReward::ReadColumn(const Torvane::SheetCell& cell) {
    // The column name is compared without regard to case. The std::string copy supplies the
    // terminated text strcasecmp needs. False leaves the row untouched.
    if (strcasecmp(std::string(cell.column).c_str(), "rewardType") != 0)
        return false;
    const IdleTarget target = IdleTarget::Parse(cell.text);
    // All five members are overwritten together, so no flag survives from an earlier cell.
    type1Upgrade = target.upgrade;
    type1UpgradeHasValue = target.upgradeHasValue;
    type1Modifier = target.modifier;
    type1ModifierHasValue = target.modifierHasValue;
    type1Id = target.id;
    return true;
}

bool MetaDataStorageIdleDailyReward::GetType1Upgrade(IdleUpgrade& kind) const {
    // The output is written even on failure, so the caller's old value never remains.
    kind = type1UpgradeHasValue ? type1Upgrade : IdleUpgrade{};
    return type1UpgradeHasValue;
}

bool MetaDataStorageIdleDailyReward::GetType1Modifier(IdleModifier& modifier) const {
    modifier = type1ModifierHasValue ? type1Modifier : IdleModifier{};
    return type1ModifierHasValue;
}

bool MetaDataStorageIdleDailyReward::GetType1Identifier(std::string& text) const {
    text = type1Id;
    // A name that is both a kind and a modifier makes the other two getters true and this one
    // false.
    return !type1UpgradeHasValue && !type1ModifierHasValue;
}

void MetaDataStorageIdleDailyReward::Describe(Engine::TypeBuilder<MetaDataStorageIdleDailyReward>& type) {
    using Row = MetaDataStorageIdleDailyReward;
    // The column rewardType is absent here because ReadColumn handles it.
    type.Field("id", &Row::id)
        .Field("type", &Row::type)
        .Field("level", &Row::level)
        .Field("type1Upgrade", &Row::type1Upgrade)
        .Field("type1UpgradeHasValue", &Row::type1UpgradeHasValue)
        .Field("type1Modifier", &Row::type1Modifier)
        .Field("type1ModifierHasValue", &Row::type1ModifierHasValue)
        .Field("type1Id", &Row::type1Id)
        .Field("multiplier1", &Row::multiplier1)
        .Field("duration", &Row::duration);
}

} // namespace Template

VANTREL_REGISTER(Template::MetaDataStorageIdleDailyReward)
