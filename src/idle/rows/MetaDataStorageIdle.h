#pragma once

#include "data/rows/DataStorage.h"
#include "data/rows/DataStorageAsset.h"
#include "data/rows/DataStorageNode.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <string>
#include <string_view>
#include <vector>

namespace Template {

/// The base of every row of the idle economy's sheets.
class MetaDataStorageNodeIdle : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(MetaDataStorageNodeIdle, Torvane::MetaDataStorageNode)
};

/// The asset that holds the idle sheets. After its sheets are read it gives each hard-currency item
/// its levels from the level sheet.
class MetaDataStorageIdleAsset : public Torvane::MetaDataStorageAsset {
    VANTREL_TYPE(MetaDataStorageIdleAsset, Torvane::MetaDataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return MetaDataStorageNodeIdle::StaticType();
    }
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "MetaDataStorageIdle"};
    }
    void OnAfterDeserialize() override;
};

/// The data storage of the idle economy: the rows of the chosen experiment.
class MetaDataStorageIdle : public Torvane::MetaDataStorage {
    VANTREL_TYPE(MetaDataStorageIdle, Torvane::MetaDataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return MetaDataStorageIdleAsset::StaticType();
    }
};

/// One target of a hard-currency item slot or a daily reward, read from one cell: the text names an
/// upgrade kind, a modifier (a few names are both), or else it is a free identifier.
struct IdleTarget {
    IdleUpgrade upgrade = IdleUpgrade::InputRate;
    bool upgradeHasValue = false;
    IdleModifier modifier = IdleModifier::InputRateCost;
    bool modifierHasValue = false;
    std::string id;

    [[nodiscard]] static IdleTarget Parse(std::string_view text);
};

} // namespace Template
