/*
 * Answers a feature asked for by its enum value by calling the matching virtual, so a game's
 * override decides the result here as well.
 */
#include "idle/manager/IdleFeatures.h"

#include "engine/base/Errors.h"

#include <string>

namespace Template {

bool IdleFeatures::IsTemplateFeatureSupported(SupportFeature feature) const {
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
    // Reached by a value that no case handles. The switch has no default label, so a compiler can
    // warn when a new enumerator lacks its case; at run time the error carries the feature's
    // number.
    throw Engine::NotSupportedError("Feature " + std::to_string(static_cast<int>(feature)) +
                                    " is not implemented");
}

} // namespace Template
