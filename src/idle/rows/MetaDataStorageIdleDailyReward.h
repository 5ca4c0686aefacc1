#pragma once

#include "idle/rows/DailyCellType.h"
#include "idle/rows/MetaDataStorageIdle.h"

namespace Template {

/// One daily rewarded-video reward. Its column `rewardType` names one target: an upgrade kind, a
/// modifier, or else a free identifier.
class MetaDataStorageIdleDailyReward : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleDailyReward, MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;
    bool ReadColumn(const Torvane::SheetCell& cell) override;

    /// True and the kind when the target names an upgrade kind; else false and the first kind.
    bool GetType1Upgrade(IdleUpgrade& kind) const;
    bool GetType1Modifier(IdleModifier& modifier) const;
    /// Always hands out the text; true only when the target is neither a kind nor a modifier.
    bool GetType1Identifier(std::string& text) const;

    std::string id;
    ::Game::DailyCellType type = ::Game::DailyCellType::Coins;
    int level = 0; // the level at which it appears
    IdleUpgrade type1Upgrade = IdleUpgrade::InputRate;
    bool type1UpgradeHasValue = false;
    IdleModifier type1Modifier = IdleModifier::InputRateCost;
    bool type1ModifierHasValue = false;
    std::string type1Id;
    float multiplier1 = 0;
    float duration = 0; // seconds

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleDailyReward>& type);
};

} // namespace Template
