/*
 * Implements the shared value nodes whose answer depends on more than a stored value: localised
 * texts, application texts and colours chosen by language. Localised texts follow the manager's
 * language event between initialisation and shutdown. Localised colours instead look up the
 * current language at each read, in a table built from their stored entries.
 */
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "data/localisation/Locale.h"
#include "data/localisation/TextCase.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeBooleanValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeIntegerValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeFloatValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeColourValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVector3Value)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodePrefabValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectTransformValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectTransformChildValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringBoolPairValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringIntPairValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeStringFloatPairValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeLocalisationValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVector2Value)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeFontValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeMeshTextFontValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeFontStyleValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeMeshTextFontStyleValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeConstantStringValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeLocalisedColourValue)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeConstantStringValueKind, ApplicationName, Version)

namespace Torvane::Ui {

void UiDataStorageNodeLocalisationValue::Describe(
    Engine::TypeBuilder<UiDataStorageNodeLocalisationValue>& type) {
    DescribeValue(type);
}

void UiDataStorageNodeLocalisationValue::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    // Without a manager the converter passed on here is null, and the subscription below is
    // skipped as well.
    if (value)
        value->Initialise(LocalisationConverter());
    if (UiManager* manager = Manager()) {
        // Remembers the manager subscribed to, so that `OnShutdown` unsubscribes from that same
        // one without asking the asset again.
        languageSource = Engine::Ref<UiManager>(manager);
        languageSubscription = manager->LanguageHasChanged.Subscribe([this] { OnLanguageChanged(); });
    }
}

void UiDataStorageNodeLocalisationValue::OnShutdown() {
    // Unsubscribing matters because the handler captures `this`. The reference is emptied
    // afterwards, so a repeated shutdown does not unsubscribe twice.
    if (UiManager* manager = languageSource.Get())
        manager->LanguageHasChanged.Unsubscribe(std::exchange(languageSubscription, 0));
    languageSource = {};
    UiDataStorageNode::OnShutdown();
}

// Refreshes the authored text and the override separately, whichever is in force, since each is
// its own text object and either pointer may be null.
void UiDataStorageNodeLocalisationValue::OnLanguageChanged() {
    if (value)
        value->Refresh();
    if (overrideValue)
        overrideValue->Refresh();
}

std::string UiDataStorageNodeConstantStringValue::AssignedText() const {
    switch (value) {
    case ConstantValue::ApplicationName:
        return ApplicationHelper::ProductName();
    case ConstantValue::Version:
        return ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
    }
    // Reached when the stored number matches no enumerator: a value of 2 gives "2 is not yet
    // supported".
    throw Engine::NotSupportedError(std::to_string(static_cast<int>(value)) + " is not yet supported");
}

void UiDataStorageNodeLocalisedColourValue::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("language", &Entry::language)
        .Field("value", &Entry::value)
        .Field("used", &Entry::used)
        .Field("reference", &Entry::reference);
}

// An assigned reference is enough even when the entry's own `used` is false; an unassigned one
// leaves the decision to `used`.
bool UiDataStorageNodeLocalisedColourValue::Entry::Assigned() const {
    const UiDataStorageNodeColourValue* shared = reference.Get();
    return (shared && shared->Assigned()) || used;
}

Engine::Colour UiDataStorageNodeLocalisedColourValue::Entry::AssignedColour() const {
    const UiDataStorageNodeColourValue* shared = reference.Get();
    // The reference's colour wins over the entry's own, and `AssignedValue` includes any override
    // on the shared node.
    return shared && shared->Assigned() ? shared->AssignedValue() : value;
}

void UiDataStorageNodeLocalisedColourValue::Describe(
    Engine::TypeBuilder<UiDataStorageNodeLocalisedColourValue>& type) {
    DescribeValue(type);
    // `map` is not stored; it is derived from `entryList` and has to be rebuilt after that list
    // changes.
    type.Field("reference", &UiDataStorageNodeLocalisedColourValue::reference)
        .Field("entryList", &UiDataStorageNodeLocalisedColourValue::entryList);
}

void UiDataStorageNodeLocalisedColourValue::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNodeColourValue::OnInitialise(original);
    // A copy receives `entryList` through its stored fields but not the derived table, so the
    // table is built here.
    OnAfterDeserialize();
}

void UiDataStorageNodeLocalisedColourValue::OnAfterDeserialize() {
    map.clear();
    for (const Entry& entry : entryList) {
        std::string key = ToLowerInvariant(entry.language);
        // Entries for "EN" and "en" share the key "en", so the second replaces the first in its
        // place. The table holds copies of the entries, not pointers into `entryList`.
        const auto same =
            std::find_if(map.begin(), map.end(), [&](const auto& each) { return each.first == key; });
        if (same != map.end())
            same->second = entry;
        else
            map.emplace_back(std::move(key), entry);
    }
}

std::string UiDataStorageNodeLocalisedColourValue::CurrentLanguage() const {
    const ILocalisationConverter* converter = Manager() ? LocalisationConverter() : nullptr;
    // The source is chosen again at each call, so a colour read before initialisation uses the
    // device language and later reads use the converter's.
    return converter ? converter->Language() : Locale::Language();
}

const UiDataStorageNodeLocalisedColourValue::Entry* UiDataStorageNodeLocalisedColourValue::Current() const {
    const std::string language = CurrentLanguage(); // looked up unchanged: the keys are lower case
    for (const auto& [key, entry] : map)
        if (key == language)
            return &entry;
    return nullptr;
}

bool UiDataStorageNodeLocalisedColourValue::Assigned() const {
    // A matching entry settles the answer alone; the node's reference and its own flags count only
    // when the language has no entry.
    if (const Entry* entry = Current())
        return entry->Assigned();
    if (const UiDataStorageNodeColourValue* shared = reference.Get())
        return shared->Assigned();
    return used || overridden;
}

const Engine::Colour& UiDataStorageNodeLocalisedColourValue::Value() const {
    if (const Entry* entry = Current(); entry && entry->Assigned()) {
        // The entry's colour comes back by value, so it is kept in `answer` to return a reference.
        // The next read that finds an assigned entry overwrites it, so callers should copy the
        // colour if they need to keep it.
        answer = entry->AssignedColour();
        return answer;
    }
    if (const UiDataStorageNodeColourValue* shared = reference.Get(); shared && shared->Assigned())
        return shared->AssignedValue();
    // Last resort after the entry and the reference. An override on this node never gets here
    // through `AssignedValue`, which returns it before calling `Value`.
    return value;
}

} // namespace Torvane::Ui
