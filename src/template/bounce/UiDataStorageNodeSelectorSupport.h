#pragma once

#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <string>
#include <vector>

namespace Template {

/// The template features a screen can show or hide by whether the game supports them.
enum class SupportFeature {
    Manager = 0,
    CrossPromotion = 1,
    Banners = 2,
    Unlocks = 3,
    GenericMenu1 = 4,
    GenericMenu2 = 5,
    GenericMenu3 = 6,
    EarnEffect = 7,
    HardCurrency = 8,
    Campaign = 9
};

/// The game manager's answer which template features the running game supports; the idle game
/// manager answers from its `Supports...` properties.
class ITemplateFeatureSupport {
public:
    virtual ~ITemplateFeatureSupport() = default;
    /// A value outside the enumeration is a NotSupportedError.
    [[nodiscard]] virtual bool IsTemplateFeatureSupported(SupportFeature feature) const = 0;
};

/// A flag selector whose state is the set of template features the running game supports, asked
/// afresh every time the state is read, so that a screen can show parts by feature. It asks the
/// manager of its screen's initialiser that answers for the features; with none, nothing is
/// supported.
class UiDataStorageNodeSelectorSupport : public Torvane::Ui::UiDataStorageNodeSelector {
    VANTREL_TYPE(UiDataStorageNodeSelectorSupport, Torvane::Ui::UiDataStorageNodeSelector)
public:
    using Feature = SupportFeature;

    [[nodiscard]] bool IsFeatureSupported(Feature feature) const;
    /// Brings the set in line with the manager's answers, in enumeration order; true when it changed.
    bool RebuildFeatureSet();
    /// The supported features' names joined by "|", in enumeration order.
    [[nodiscard]] const std::string& CurrentStateString() const override;
    /// The state follows the manager only: an InvalidOperationError.
    void SetCurrentStateString(const std::string& value) override;
    [[nodiscard]] std::vector<std::string> StateStringList() const override;
    [[nodiscard]] const std::vector<Feature>& FeatureSet() const { return featureSet; }

    /// The support answers, for screens outside an initialiser (previews, tests).
    void SetSupport(const ITemplateFeatureSupport* value) { support = value; }

private:
    [[nodiscard]] const ITemplateFeatureSupport* Support() const;

    const ITemplateFeatureSupport* support = nullptr; // outlives the screen
    std::vector<Feature> featureSet;                  // in enumeration order
    mutable std::string cachedCurrentStateString;
};

} // namespace Template
