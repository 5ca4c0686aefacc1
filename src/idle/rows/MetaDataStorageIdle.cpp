/*
 * Joins hard-currency items to their levels once the asset is deserialized, and sorts the text of
 * a target cell into upgrade kind, modifier and identifier.
 */
#include "idle/rows/MetaDataStorageIdle.h"

#include "engine/types/Register.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"

namespace Template {

void MetaDataStorageIdleAsset::OnAfterDeserialize() {
    // The base step comes first, because the rows fetched below are expected to be in place by
    // then.
    MetaDataStorageAsset::OnAfterDeserialize();
    const std::vector<MetaDataStorageIdleHardCurrencyItemLevel*> levels =
        GetDataStorage<MetaDataStorageIdleHardCurrencyItemLevel>();
    for (MetaDataStorageIdleHardCurrencyItem* item : GetDataStorage<MetaDataStorageIdleHardCurrencyItem>()) {
        // Without this test an item that already has levels would get them twice.
        if (!item->levelList.empty())
            continue; // copied with its levels
        // Levels are appended in sheet order, and a level whose id matches no item is left out.
        for (const MetaDataStorageIdleHardCurrencyItemLevel* level : levels)
            if (level->id == item->id)
                item->levelList.push_back({level->cost, level->multiplier, level->offset});
    }
}

IdleTarget IdleTarget::Parse(std::string_view text) {
    IdleTarget target;
    if (const std::optional<IdleUpgrade> kind = ParseIdleUpgrade(text)) {
        target.upgrade = *kind;
        target.upgradeHasValue = true;
    }
    // Not an else branch, since one name can set both flags. Without a match the default value
    // stays, so readers must test the flag.
    if (const std::optional<IdleModifier> modifier = ParseIdleModifier(text)) {
        target.modifier = *modifier;
        target.modifierHasValue = true;
    }
    target.id = std::string(text);
    return target;
}

} // namespace Template

VANTREL_REGISTER(Template::MetaDataStorageNodeIdle)
VANTREL_REGISTER(Template::MetaDataStorageIdleAsset)
VANTREL_REGISTER(Template::MetaDataStorageIdle)
