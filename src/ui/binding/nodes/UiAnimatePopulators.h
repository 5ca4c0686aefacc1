#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/world/ModelRenderer.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/widgets/screen/UiAdjustGeneric.h"

#include <memory>
#include <string>

namespace Torvane::Ui {

/// Shows an animate node's playback position on its element every frame, and gives the node its
/// length from the clip or curve in use. It may switch its object off while the node rests in a
/// chosen state.
class UiAnimatePopulator : public UiPopulator {
    VANTREL_TYPE(UiAnimatePopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return animationData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(animationData, node); }
    void Refresh() override;
    void OnEnabled() override;
    UpdateState OnUpdate() override;

    [[nodiscard]] UiDataStorageNodeAnimate* AnimationDataStorageNode() const { return animationData.Get(); }
    [[nodiscard]] float NormalizedPlaybackTime() const {
        return animationData ? animationData->NormalizedPlaybackTime() : 0;
    }

protected:
    bool Setup() override;
    void Shutdown() override;
    /// Shows the node's current position.
    virtual void RefreshAnimate() = 0;
    /// The length in seconds.
    [[nodiscard]] virtual float TotalAnimationTime() const = 0;
    virtual void Initialise();
    virtual void StateHasChangedListener(bool inconsequential);
    void UpdateSceneObjectActive();
    static void Describe(Engine::TypeBuilder<UiAnimatePopulator>& type);

    Engine::Ref<UiDataStorageNodeAnimate> animationData;
    bool allowDisableSceneObjectOnState = false;
    UiDataStorageNodeAnimate::State disableSceneObjectState = UiDataStorageNodeAnimate::State::Start;

private:
    std::unique_ptr<BooleanValue> allowDisableSceneObjectState;
    Engine::SubscriptionId stateSubscription = 0;
};

/// Poses its object by one clip at the node's position; at rest it samples once and then leaves the
/// pose alone until the next change of state.
class UiAnimatePopulatorSingleClip : public UiAnimatePopulator {
    VANTREL_TYPE(UiAnimatePopulatorSingleClip, UiAnimatePopulator)
public:
    void OnEnabled() override;
    void AddClip(Engine::AnimationClip& clip, std::string name);
    /// Makes `clip` the player's clip, gives the node its length and shows the position at once.
    void SetClip(Engine::AnimationClip& clip);
    [[nodiscard]] std::string ClipName() const;

protected:
    bool Setup() override;
    void RefreshAnimate() override;
    [[nodiscard]] float TotalAnimationTime() const override;
    void StateHasChangedListener(bool inconsequential) override;

private:
    static void Describe(Engine::TypeBuilder<UiAnimatePopulatorSingleClip>& type);

    Engine::Ref<Engine::ClipPlayer> cachedAnimation;
    bool skipAnimationUpdate = false;
    bool hasCalledSetup = false;
};

/// Reads a value from a curve at the node's position (the curve's last key giving the length).
class UiAnimatePopulatorCurve : public UiAnimatePopulator {
    VANTREL_TYPE(UiAnimatePopulatorCurve, UiAnimatePopulator)
protected:
    bool Setup() override;
    [[nodiscard]] float TotalAnimationTime() const override;
    [[nodiscard]] float CurveValue() const;
    static void Describe(Engine::TypeBuilder<UiAnimatePopulatorCurve>& type);

    Engine::AnimationCurve curve;
};

/// The curve's value as the alpha of a graphic, of a canvas group, or of both.
class UiAnimatePopulatorAlpha : public UiAnimatePopulatorCurve {
    VANTREL_TYPE(UiAnimatePopulatorAlpha, UiAnimatePopulatorCurve)
protected:
    void RefreshAnimate() override;

private:
    static void Describe(Engine::TypeBuilder<UiAnimatePopulatorAlpha>& type);

    Engine::Ref<Engine::Graphic> canvasRenderer;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

/// The object's scale at set-up times the curve's value, kept within 0..1.
class UiAnimatePopulatorScale : public UiAnimatePopulatorCurve {
    VANTREL_TYPE(UiAnimatePopulatorScale, UiAnimatePopulatorCurve)
protected:
    void Initialise() override;
    void RefreshAnimate() override;

private:
    glm::vec3 initialScale{1};
};

/// The curve's value as a number of a graphic's own copy of its material.
class UiAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
    VANTREL_TYPE(UiAnimatePopulatorShaderFloatProperty, UiAnimatePopulatorCurve)
public:
    void OnCreated() override;
    void OnDestroyed() override;
    [[nodiscard]] const Engine::Material* MaterialCopy() const { return material.get(); }

protected:
    void RefreshAnimate() override;

private:
    static void Describe(Engine::TypeBuilder<UiAnimatePopulatorShaderFloatProperty>& type);

    Engine::Ref<Engine::Graphic> maskableGraphic;
    std::shared_ptr<Engine::Material> material;
    std::string shaderPropertyName;
};

/// The curve's value as a named number of a model renderer's own material, which its shader reads
/// ("Emission" makes the model glow).
class Ui3dAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
    VANTREL_TYPE(Ui3dAnimatePopulatorShaderFloatProperty, UiAnimatePopulatorCurve)
protected:
    bool Setup() override;
    void RefreshAnimate() override;

private:
    static void Describe(Engine::TypeBuilder<Ui3dAnimatePopulatorShaderFloatProperty>& type);

    Engine::Ref<Engine::ModelRenderer> meshRenderer;
    std::string shaderPropertyName;
};

} // namespace Torvane::Ui

namespace Torvane::Ui::UiAdjust {

/// Gives the clip player of an animate populator another clip for a display type and orientation,
/// posed at once where the populator's node stands.
class UiAdjustAnimation : public UiAdjustGeneric<Engine::Ref<Engine::AnimationClip>> {
    VANTREL_TYPE(UiAdjustAnimation, UiAdjustGeneric<Engine::Ref<Engine::AnimationClip>>)
public:
    using AdjustInfoAnimationClip = AdjustInfo;
    std::vector<AdjustInfoAnimationClip> adjustInfos;

protected:
    [[nodiscard]] const std::vector<AdjustInfo>& AdjustInfos() const override { return adjustInfos; }
    void CacheUiComponent() override;
    [[nodiscard]] Engine::Ref<Engine::AnimationClip> CurrentUiValue() const override;
    void SetUiValue(Engine::Ref<Engine::AnimationClip> setValue) override { ShowClip(setValue); }
    void ApplyAdjustDelta(Engine::Ref<Engine::AnimationClip> deltaAdjust) override { ShowClip(deltaAdjust); }

private:
    static void Describe(Engine::TypeBuilder<UiAdjustAnimation>& type);
    void ShowClip(const Engine::Ref<Engine::AnimationClip>& clip);

    Engine::Ref<Engine::ClipPlayer> animationComponent;
    Engine::Ref<UiAnimatePopulator> uiAnimatePopulator;
};

} // namespace Torvane::Ui::UiAdjust
