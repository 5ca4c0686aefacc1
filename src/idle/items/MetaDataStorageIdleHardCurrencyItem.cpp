/*
 * Turns the type1 and type2 cells of the item sheet into typed slots and hands them out through
 * getters that tell a kind, a modifier and a free identifier apart. ReadColumn lets
 * IdleTarget::Parse classify the cell and copies the result into the slot's fields; the getters
 * then go by the has-value flags stored there. The Describe functions give the engine's builders
 * the fields by name, and the registrations at the end cover both row classes.
 */
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"

#include "engine/types/Register.h"

#include <strings.h>

namespace Template {

namespace {

// The out parameter is written even when the answer is false, so callers must go by the result and
// not by the value they receive.
bool GetUpgrade(bool hasValue, IdleUpgrade value, IdleUpgrade& kind) {
    kind = hasValue ? value : IdleUpgrade{};
    return hasValue;
}

bool GetModifier(bool hasValue, IdleModifier value, IdleModifier& modifier) {
    modifier = hasValue ? value : IdleModifier{};
    return hasValue;
}

} // namespace

void MetaDataStorageIdleHardCurrencyItem::Level::Describe(Engine::RecordBuilder<Level>& record) {
    record.Field("cost", &Level::cost)
        .Field("multiplier", &Level::multiplier)
        .Field("offset", &Level::offset);
}

std::string
MetaDataStorageIdleHardCurrencyItem::GetDisplayName(int index,
                                                    const std::vector<Torvane::DataStorageNode*>&) const {
    // The index is used as it comes, so index 0 reads "Level 0".
    return "Level " + std::to_string(index);
}

// Returns false and leaves the item untouched for a column other than the two slot columns.
bool MetaDataStorageIdleHardCurrencyItem::ReadColumn(const Torvane::SheetCell& cell) {
    const std::string column(cell.column);
    // Letter case is ignored, so "Type1" also fills slot 1.
    const bool first = strcasecmp(column.c_str(), "type1") == 0;
    if (!first && strcasecmp(column.c_str(), "type2") != 0)
        return false;
    // All five fields of the slot are replaced together, so reading a cell again leaves no flag or
    // text from the earlier value.
    const IdleTarget target = IdleTarget::Parse(cell.text);
    (first ? type1Upgrade : type2Upgrade) = target.upgrade;
    (first ? type1UpgradeHasValue : type2UpgradeHasValue) = target.upgradeHasValue;
    (first ? type1Modifier : type2Modifier) = target.modifier;
    (first ? type1ModifierHasValue : type2ModifierHasValue) = target.modifierHasValue;
    (first ? type1Id : type2Id) = target.id;
    // Reports the column as handled, whichever sort of target the text turned out to be.
    return true;
}

bool MetaDataStorageIdleHardCurrencyItem::GetType1Upgrade(IdleUpgrade& kind) const {
    return GetUpgrade(type1UpgradeHasValue, type1Upgrade, kind);
}
bool MetaDataStorageIdleHardCurrencyItem::GetType2Upgrade(IdleUpgrade& kind) const {
    return GetUpgrade(type2UpgradeHasValue, type2Upgrade, kind);
}
bool MetaDataStorageIdleHardCurrencyItem::GetType1Modifier(IdleModifier& modifier) const {
    return GetModifier(type1ModifierHasValue, type1Modifier, modifier);
}
bool MetaDataStorageIdleHardCurrencyItem::GetType2Modifier(IdleModifier& modifier) const {
    return GetModifier(type2ModifierHasValue, type2Modifier, modifier);
}
// For a slot holding a kind, the text is still filled in while the result is false, so a caller
// comparing the text must test the result as well.
bool MetaDataStorageIdleHardCurrencyItem::GetType1Identifier(std::string& text) const {
    text = type1Id;
    return !type1UpgradeHasValue && !type1ModifierHasValue;
}
bool MetaDataStorageIdleHardCurrencyItem::GetType2Identifier(std::string& text) const {
    text = type2Id;
    return !type2UpgradeHasValue && !type2ModifierHasValue;
}

void MetaDataStorageIdleHardCurrencyItem::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& type) {
    using Row = MetaDataStorageIdleHardCurrencyItem;
    // The flags are described beside their values because the getters ignore a kind or modifier
    // whose flag is not set.
    type.Field("id", &Row::id)
        .Field("type1Upgrade", &Row::type1Upgrade)
        .Field("type1UpgradeHasValue", &Row::type1UpgradeHasValue)
        .Field("type1Modifier", &Row::type1Modifier)
        .Field("type1ModifierHasValue", &Row::type1ModifierHasValue)
        .Field("type1Id", &Row::type1Id)
        .Field("type2Upgrade", &Row::type2Upgrade)
        .Field("type2UpgradeHasValue", &Row::type2UpgradeHasValue)
        .Field("type2Modifier", &Row::type2Modifier)
        .Field("type2ModifierHasValue", &Row::type2ModifierHasValue)
        .Field("type2Id", &Row::type2Id)
        .Field("levelList", &Row::levelList);
}

std::string MetaDataStorageIdleHardCurrencyItemLevel::GetDisplayName(
    int, const std::vector<Torvane::DataStorageNode*>&) const {
    // The index plays no part, so the rows of one item share the same name.
    return id;
}

void MetaDataStorageIdleHardCurrencyItemLevel::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItemLevel>& type) {
    using Row = MetaDataStorageIdleHardCurrencyItemLevel;
    type.Field("id", &Row::id)
        .Field("cost", &Row::cost)
        .Field("multiplier", &Row::multiplier)
        .Field("offset", &Row::offset);
}

} // namespace Template

// The macros stand outside the namespace, hence the qualified names. The nested Level struct is
// described as a record and has no registration here.
VANTREL_REGISTER(Template::MetaDataStorageIdleHardCurrencyItem)
VANTREL_REGISTER(Template::MetaDataStorageIdleHardCurrencyItemLevel)
