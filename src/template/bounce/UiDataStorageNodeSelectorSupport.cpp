/*
 * Turns the answers of a feature support object into the state of a selector. Reading the state
 * string rebuilds the feature set by asking about each enumerated feature, and the joined names
 * are rebuilt when that set differs from the last one. The state can't be set from outside.
 */
#include "template/bounce/UiDataStorageNodeSelectorSupport.h"

#include "core/managers/Initialiser.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_ENUM(Template::SupportFeature, Manager, CrossPromotion, Banners, Unlocks, GenericMenu1, GenericMenu2,
             GenericMenu3, EarnEffect, HardCurrency, Campaign)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorSupport)

namespace Template {

const ITemplateFeatureSupport* UiDataStorageNodeSelectorSupport::Support() const {
    // An object given through SetSupport wins over the initialiser's managers.
    if (support)
        return support;
    Torvane::Ui::UiManager* manager = Manager();
    Torvane::Initialiser* initialiser = manager ? manager->GetInitialiser() : nullptr;
    if (!initialiser)
        return nullptr;
    const std::vector<ITemplateFeatureSupport*> found =
        initialiser->GetManagerImplementerList<ITemplateFeatureSupport>();
    // With several implementers the first one answers. The result is not stored, so the lookup
    // runs again on each call.
    return found.empty() ? nullptr : found.front();
}

bool UiDataStorageNodeSelectorSupport::IsFeatureSupported(Feature feature) const {
    // Campaign must stay the last enumerator: a feature added after it, with value 10, would throw
    // here, and RebuildFeatureSet would pass it on, since it asks about every value.
    if (static_cast<int>(feature) < 0 || static_cast<int>(feature) > static_cast<int>(Feature::Campaign))
        throw Engine::NotSupportedError("Feature " + std::to_string(static_cast<int>(feature)) +
                                        " is not implemented");
    const ITemplateFeatureSupport* answers = Support();
    return answers && answers->IsTemplateFeatureSupported(feature);
}

namespace {

const Engine::EnumInfo& Features() { return Torvane::Ui::SelectorDetail::EnumOf(typeid(SupportFeature)); }

} // namespace

bool UiDataStorageNodeSelectorSupport::RebuildFeatureSet() {
    std::vector<Feature> supported;
    for (const Engine::EnumInfo::Value& each : Features().Values())
        if (IsFeatureSupported(static_cast<Feature>(each.value)))
            supported.push_back(static_cast<Feature>(each.value));
    // Both lists are in enumeration order, so comparing them element by element is enough to
    // compare the sets.
    if (supported == featureSet)
        return false;
    featureSet = std::move(supported);
    return true;
}

const std::string& UiDataStorageNodeSelectorSupport::CurrentStateString() const {
    // The cast is needed because this getter is const while the rebuild writes featureSet.
    if (!const_cast<UiDataStorageNodeSelectorSupport*>(this)->RebuildFeatureSet())
        return cachedCurrentStateString;
    cachedCurrentStateString.clear();
    // Banners and Campaign give "Banners|Campaign"; the separator is left out while the string is
    // empty. Callers get a reference to this member, so its text changes with a later rebuild.
    for (const Feature feature : featureSet)
        cachedCurrentStateString += (cachedCurrentStateString.empty() ? "" : "|") +
                                    Features().NameOf(static_cast<std::int64_t>(feature));
    return cachedCurrentStateString;
}

void UiDataStorageNodeSelectorSupport::SetCurrentStateString(const std::string&) {
    throw Engine::InvalidOperationError("The supported features follow the game manager");
}

// Lists every feature name, supported or not, unlike the current state.
std::vector<std::string> UiDataStorageNodeSelectorSupport::StateStringList() const {
    std::vector<std::string> names;
    for (const Engine::EnumInfo::Value& each : Features().Values())
        names.push_back(each.name);
    return names;
}

} // namespace Template
