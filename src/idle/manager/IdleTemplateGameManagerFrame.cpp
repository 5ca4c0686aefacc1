// Small steps of the idle manager that lean on the template: the world's refresh, the survey's
// configuration and the features the template's screens ask about.

#include "engine/base/Errors.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/config/RuntimeConfiguration.h"

#include <string>

namespace Template {

void IdleTemplateGameManager::RefreshData() {
    if (::Game::BuildingsController* controller = BuildingsController())
        controller->RefreshData();
}

bool IdleTemplateGameManager::SupportsSurvey() {
    const Template::RuntimeConfiguration& configuration = RuntimeConfiguration();
    return !configuration.SurveyUrl().empty() && !configuration.SurveyKey().empty();
}

bool IdleTemplateGameManager::IsTemplateFeatureSupported(SupportFeature feature) const {
    switch (feature) {
    case SupportFeature::Manager:
        return SupportsManager();
    case SupportFeature::CrossPromotion:
        return SupportsCrossPromotion();
    case SupportFeature::Banners:
        return SupportsBanners();
    case SupportFeature::Unlocks:
        return SupportsUnlocks();
    case SupportFeature::GenericMenu1:
        return SupportsGenericMenu1();
    case SupportFeature::GenericMenu2:
        return SupportsGenericMenu2();
    case SupportFeature::GenericMenu3:
        return SupportsGenericMenu3();
    case SupportFeature::EarnEffect:
        return SupportsEarnEffect();
    case SupportFeature::HardCurrency:
        return SupportsHardCurrency();
    case SupportFeature::Campaign:
        return SupportsCampaign();
    }
    throw Engine::NotSupportedError("Feature " + std::to_string(static_cast<int>(feature)) +
                                    " is not implemented");
}

} // namespace Template
