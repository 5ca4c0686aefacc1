#pragma once

#include "template/bounce/UiDataStorageNodeSelectorSupport.h"

namespace Template {

/// Which of the idle template's features a game has. Each answer is a virtual with the template's
/// default, which the game's manager overrides; screens show or hide their parts by the answers.
class IdleFeatures : public ITemplateFeatureSupport {
public:
    [[nodiscard]] virtual bool SupportsSound() const { return false; }
    [[nodiscard]] virtual bool SupportsCrossPromotion() const { return true; }
    [[nodiscard]] virtual bool SupportsBanners() const { return false; }
    [[nodiscard]] virtual bool SupportsUnlocks() const { return false; }
    [[nodiscard]] virtual bool SupportsGenericMenu1() const { return true; }
    [[nodiscard]] virtual bool SupportsGenericMenu2() const { return true; }
    [[nodiscard]] virtual bool SupportsGenericMenu3() const { return true; }
    [[nodiscard]] virtual bool SupportsEarnEffect() const { return true; }
    [[nodiscard]] virtual bool UseZonesMenu() const { return true; }
    [[nodiscard]] virtual bool SupportsCampaign() const { return false; }
    /// Hired managers that run buildings on their own: the template has none.
    [[nodiscard]] virtual bool SupportsManager() const { return false; }
    /// The second, bought currency: the template keeps one.
    [[nodiscard]] virtual bool SupportsHardCurrency() const { return true; }
    [[nodiscard]] bool IsTemplateFeatureSupported(SupportFeature feature) const override;
};

} // namespace Template
