#pragma once

#include "engine/types/Codecs.h"
#include "idle/rows/MetaDataStorageIdle.h"

#include <string>
#include <vector>

namespace Template {

/// A permanent upgrade bought with hard currency. Each of its two slots names an upgrade kind, a
/// modifier or a free identifier; its level gives the multiplier and offset that act on them.
/// Its levels come from the level sheet (`MetaDataStorageIdleHardCurrencyItemLevel`), matched by id.
class MetaDataStorageIdleHardCurrencyItem : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleHardCurrencyItem, MetaDataStorageNodeIdle)
public:
    struct Level {
        double cost = 0; // hard currency to reach this level
        float multiplier = 1;
        int offset = 0;

        static void Describe(Engine::RecordBuilder<Level>& record);
    };

    /// "Level " and the index.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;
    /// The columns `type1` and `type2`.
    bool ReadColumn(const Torvane::SheetCell& cell) override;

    [[nodiscard]] int LevelCount() const { return static_cast<int>(levelList.size()); }
    bool GetType1Upgrade(IdleUpgrade& kind) const;
    bool GetType2Upgrade(IdleUpgrade& kind) const;
    bool GetType1Modifier(IdleModifier& modifier) const;
    bool GetType2Modifier(IdleModifier& modifier) const;
    /// Always hand out the slot's text; true only when the slot is neither a kind nor a modifier.
    bool GetType1Identifier(std::string& text) const;
    bool GetType2Identifier(std::string& text) const;

    std::string id;
    IdleUpgrade type1Upgrade = IdleUpgrade::InputRate;
    bool type1UpgradeHasValue = false;
    IdleModifier type1Modifier = IdleModifier::InputRateCost;
    bool type1ModifierHasValue = false;
    std::string type1Id;
    IdleUpgrade type2Upgrade = IdleUpgrade::InputRate;
    bool type2UpgradeHasValue = false;
    IdleModifier type2Modifier = IdleModifier::InputRateCost;
    bool type2ModifierHasValue = false;
    std::string type2Id;
    std::vector<Level> levelList;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& type);
};

/// One level of a hard-currency item, in the level sheet: the item's id and the level's values.
/// The rows of one id, in sheet order, are that item's levels.
class MetaDataStorageIdleHardCurrencyItemLevel : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleHardCurrencyItemLevel, MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    std::string id;
    double cost = 0;
    float multiplier = 1;
    int offset = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItemLevel>& type);
};

} // namespace Template
