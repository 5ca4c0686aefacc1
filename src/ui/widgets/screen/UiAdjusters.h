#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/screen/UiAdjustGeneric.h"

namespace Torvane::Ui::UiAdjust {

/// Shifts the anchored position; the delta's z is ignored.
class UiAdjustAnchoredPosition : public UiAdjustVector3 {
    VANTREL_TYPE(UiAdjustAnchoredPosition, UiAdjustVector3)
protected:
    void CacheUiComponent() override { cachedRectTransform = GetComponent<Engine::RectTransform>(); }
    [[nodiscard]] glm::vec3 CurrentUiValue() const override;
    void SetUiValue(glm::vec3 setValue) override;
    void ApplyAdjustDelta(glm::vec3 deltaAdjust) override;

private:
    static void Describe(Engine::TypeBuilder<UiAdjustAnchoredPosition>&) {}
    Engine::Ref<Engine::RectTransform> cachedRectTransform;
};

/// Shifts the local position.
class UiAdjustLocalPosition : public UiAdjustVector3 {
    VANTREL_TYPE(UiAdjustLocalPosition, UiAdjustVector3)
protected:
    void CacheUiComponent() override { cachedRectTransform = GetComponent<Engine::RectTransform>(); }
    [[nodiscard]] glm::vec3 CurrentUiValue() const override { return cachedRectTransform->LocalPosition(); }
    void SetUiValue(glm::vec3 setValue) override { cachedRectTransform->SetLocalPosition(setValue); }
    void ApplyAdjustDelta(glm::vec3 deltaAdjust) override;

private:
    static void Describe(Engine::TypeBuilder<UiAdjustLocalPosition>&) {}
    Engine::Ref<Engine::RectTransform> cachedRectTransform;
};

/// Grows or shrinks the rectangle's height, keeping its width.
class UiAdjustRectHeight : public UiAdjustFloat {
    VANTREL_TYPE(UiAdjustRectHeight, UiAdjustFloat)
protected:
    void CacheUiComponent() override { cachedRectTransform = GetComponent<Engine::RectTransform>(); }
    [[nodiscard]] float CurrentUiValue() const override { return cachedRectTransform->SizeDelta().y; }
    void SetUiValue(float setValue) override;
    void ApplyAdjustDelta(float deltaAdjust) override { SetUiValue(CurrentUiValue() + deltaAdjust); }

private:
    static void Describe(Engine::TypeBuilder<UiAdjustRectHeight>&) {}
    Engine::Ref<Engine::RectTransform> cachedRectTransform;
};

/// Sets the canvas scaler's width-or-height match: the delta replaces the value.
class UiAdjustCanvasScalerWidthHeightMatch : public UiAdjustFloat {
    VANTREL_TYPE(UiAdjustCanvasScalerWidthHeightMatch, UiAdjustFloat)
protected:
    void CacheUiComponent() override;
    [[nodiscard]] float CurrentUiValue() const override { return Scaler().MatchWidthOrHeight(); }
    void SetUiValue(float setValue) override { Scaler().SetMatchWidthOrHeight(setValue); }
    void ApplyAdjustDelta(float deltaAdjust) override { SetUiValue(deltaAdjust); }

private:
    static void Describe(Engine::TypeBuilder<UiAdjustCanvasScalerWidthHeightMatch>&) {}
    [[nodiscard]] Engine::CanvasScaler& Scaler() const;

    // Held as a component: the scaler's own Handle() hides the object handle that a Ref reads.
    Engine::Ref<Engine::Component> cachedCanvasScaler;
};

/// Moves the rectangle's four edges by their offsets from the anchors.
class UiAdjustUiAnchor : public UiAdjustGeneric<AnchorInfo> {
    VANTREL_TYPE(UiAdjustUiAnchor, UiAdjustGeneric<AnchorInfo>)
public:
    using AdjustInfoAnchor = AdjustInfo;
    std::vector<AdjustInfoAnchor> adjustInfos;

protected:
    [[nodiscard]] const std::vector<AdjustInfo>& AdjustInfos() const override { return adjustInfos; }
    void CacheUiComponent() override { cachedRectTransform = GetComponent<Engine::RectTransform>(); }
    [[nodiscard]] AnchorInfo CurrentUiValue() const override;
    void SetUiValue(AnchorInfo setValue) override;
    void ApplyAdjustDelta(AnchorInfo deltaAdjust) override;

private:
    static void Describe(Engine::TypeBuilder<UiAdjustUiAnchor>& type);
    Engine::Ref<Engine::RectTransform> cachedRectTransform;
};

/// Finds the adjusters of its scene at creation and adjusts them for the display and the
/// orientation at start and whenever the orientation changes. On an ordinary display with no
/// forced type it changes nothing.
class UiAdjustSceneController : public EngineBehaviour {
    VANTREL_TYPE(UiAdjustSceneController, EngineBehaviour)
public:
    [[nodiscard]] static bool DeviceIsIPhoneX();
    void CacheUiAdjustBehaviours();
    void RefreshUiPositions();
    void AdjustUiPositions(UiAdjustDisplayType adjustType, ScreenOrientation screenOrientation);
    void SetForceAdjustType(UiAdjustDisplayType value) { forceAdjustType = value; }
    [[nodiscard]] std::size_t CachedCount() const { return cachedUiAdjustComponents.size(); }

    void OnCreated() override;
    void OnStarted() override { RefreshUiPositions(); }
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<UiAdjustSceneController>& type);

    UiAdjustDisplayType forceAdjustType = UiAdjustDisplayType::None;
    bool hasForcedScreenOrientation = false;
    ScreenOrientation lastRecordedScreenOrientation = ScreenOrientation::Portrait;
    std::vector<Engine::Ref<UiAdjustComponent>> cachedUiAdjustComponents;
};

} // namespace Torvane::Ui::UiAdjust
