#include "template/bounce/UiDataStorageNodeSelectorSupport.h"

#include "core/managers/Initialiser.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_ENUM(Template::SupportFeature, Manager, CrossPromotion, Banners, Unlocks, GenericMenu1, GenericMenu2,
             GenericMenu3, EarnEffect, HardCurrency, Campaign)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorSupport)

namespace Template {

const ITemplateFeatureSupport* UiDataStorageNodeSelectorSupport::Support() const {
    if (support)
        return support;
    Torvane::Ui::UiManager* manager = Manager();
    Torvane::Initialiser* initialiser = manager ? manager->GetInitialiser() : nullptr;
    if (!initialiser)
        return nullptr;
    const std::vector<ITemplateFeatureSupport*> found =
        initialiser->GetManagerImplementerList<ITemplateFeatureSupport>();
    return found.empty() ? nullptr : found.front();
}

bool UiDataStorageNodeSelectorSupport::IsFeatureSupported(Feature feature) const {
    if (static_cast<int>(feature) < 0 || static_cast<int>(feature) > static_cast<int>(Feature::Campaign))
        throw Engine::NotSupportedError("Feature " + std::to_string(static_cast<int>(feature)) +
                                        " is not implemented");
    const ITemplateFeatureSupport* answers = Support();
    return answers && answers->IsTemplateFeatureSupported(feature);
}

bool UiDataStorageNodeSelectorSupport::RebuildFeatureSet() {
    bool changed = false;
    for (const Engine::EnumInfo::Value& each : Info().Values()) {
        const auto feature = static_cast<Feature>(each.value);
        const bool supported = IsFeatureSupported(feature);
        if (supported == HasState(feature))
            continue;
        if (supported)
            flagSet.push_back(feature);
        else
            std::erase(flagSet, feature);
        changed = true;
    }
    if (changed)
        Publish();
    return changed;
}

std::string UiDataStorageNodeSelectorSupport::CurrentStateString() const {
    if (const_cast<UiDataStorageNodeSelectorSupport*>(this)->RebuildFeatureSet())
        cachedCurrentStateString = currentStateString;
    return cachedCurrentStateString;
}

} // namespace Template
