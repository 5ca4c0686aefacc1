/*
 * Shows an animate node's playback position on scene objects as a clip's pose, an alpha, a scale
 * or a material number. The node owns position and state; the base populator hands it a length in
 * seconds and then calls the subclass's RefreshAnimate, at set-up, on enabling and on each update.
 * Curve-driven subclasses turn the position into a number through CurveValue, while the
 * single-clip one samples a clip player. State changes arrive by event and may switch the object
 * on or off. The adjust class swaps a player's clip and poses it at the same position.
 */
#include "ui/binding/nodes/UiAnimatePopulators.h"

#include "engine/animation/AnimationClip.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiAnimatePopulator)
VANTREL_REGISTER(Torvane::Ui::UiAnimatePopulatorSingleClip)
VANTREL_REGISTER(Torvane::Ui::UiAnimatePopulatorCurve)
VANTREL_REGISTER(Torvane::Ui::UiAnimatePopulatorAlpha)
VANTREL_REGISTER(Torvane::Ui::UiAnimatePopulatorScale)
VANTREL_REGISTER(Torvane::Ui::UiAnimatePopulatorShaderFloatProperty)
VANTREL_REGISTER(Torvane::Ui::Ui3dAnimatePopulatorShaderFloatProperty)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustAnimation)

namespace Torvane::Ui {

using State = UiDataStorageNodeAnimate::State;

void UiAnimatePopulator::Describe(Engine::TypeBuilder<UiAnimatePopulator>& type) {
    type.Field("animationData", &UiAnimatePopulator::animationData)
        .Field("allowDisableSceneObjectOnState", &UiAnimatePopulator::allowDisableSceneObjectOnState)
        .Field("disableSceneObjectState", &UiAnimatePopulator::disableSceneObjectState);
}

bool UiAnimatePopulator::Setup() {
    if (!animationData)
        return false;
    // Has to come before RefreshAnimate, because overrides capture starting values here: the scale
    // populator must read the object's size before the first refresh overwrites it. The length
    // that follows is what lets the node move at all.
    Initialise();
    animationData->SetAnimationTimeValues(TotalAnimationTime());
    RefreshAnimate();
    return true;
}

void UiAnimatePopulator::Initialise() {
    allowDisableSceneObjectState = std::make_unique<BooleanValue>(
        &animationData->allowDisableSceneObjectState, animationData.Get(), allowDisableSceneObjectOnState);
    // The lambda calls the virtual listener, so a subclass's override hears the event. It captures
    // `this`, which is why Shutdown has to unsubscribe.
    stateSubscription = animationData->stateHasChangedEvent.Subscribe(
        Token(), [this](bool inconsequential) { StateHasChangedListener(inconsequential); });
}

void UiAnimatePopulator::Shutdown() {
    if (UiDataStorageNodeAnimate* node = animationData.Get())
        node->stateHasChangedEvent.Unsubscribe(stateSubscription);
}

void UiAnimatePopulator::StateHasChangedListener(bool inconsequential) {
    // An inconsequential change is undone at the node's next step. With End as the disabling
    // state, going from End to Forward would otherwise switch the object on just for that moment.
    if (!inconsequential)
        UpdateSceneObjectActive();
}

void UiAnimatePopulator::UpdateSceneObjectActive() {
    const UiDataStorageNodeAnimate* node = animationData.Get();
    if (allowDisableSceneObjectOnState && node)
        GetSceneObject().SetActive(node->AnimateState() != disableSceneObjectState);
}

void UiAnimatePopulator::Refresh() {
    const bool allowed = allowDisableSceneObjectState->Value();
    // The field doubles as the last value seen, so the object's active flag is touched only when
    // the permission changes, not on each refresh.
    if (allowed == allowDisableSceneObjectOnState)
        return;
    allowDisableSceneObjectOnState = allowed;
    UpdateSceneObjectActive();
}

UpdateState UiAnimatePopulator::OnUpdate() {
    UiPopulator::OnUpdate();
    if (UiDataStorageNodeAnimate* node = animationData.Get()) {
        // Sent on every update so that a replaced clip or curve takes effect. The position is a
        // fraction and survives the change: at 0.5, going from a 2 s clip to a 4 s one continues
        // from second 2 instead of second 1.
        node->SetAnimationTimeValues(TotalAnimationTime());
        RefreshAnimate();
    }
    return UpdateState::Updating;
}

void UiAnimatePopulator::OnEnabled() {
    UiPopulator::OnEnabled();
    // Enabling can come before set-up has succeeded, and there is nothing to show until then.
    if (WasSetup() && animationData) {
        animationData->SetAnimationTimeValues(TotalAnimationTime());
        RefreshAnimate();
    }
}

void UiAnimatePopulatorSingleClip::Describe(Engine::TypeBuilder<UiAnimatePopulatorSingleClip>& type) {
    type.Field("cachedAnimation", &UiAnimatePopulatorSingleClip::cachedAnimation);
}

bool UiAnimatePopulatorSingleClip::Setup() {
    hasCalledSetup = true;
    // Without a clip the length would be 0, which the node plays through in a single step, so
    // set-up is refused.
    if (!Target(cachedAnimation) || !cachedAnimation->Clip())
        return false;
    return UiAnimatePopulator::Setup();
}

float UiAnimatePopulatorSingleClip::TotalAnimationTime() const {
    const Engine::ClipPlayer* player = cachedAnimation.Get();
    const Engine::AnimationClip* clip = player ? player->Clip() : nullptr;
    return clip ? clip->Length() : 0;
}

void UiAnimatePopulatorSingleClip::RefreshAnimate() {
    Engine::ClipPlayer* player = cachedAnimation.Get();
    const UiDataStorageNodeAnimate* node = animationData.Get();
    if (!player || !node)
        return;
    // The node alone moves the position, so the player's own playback is halted. This stands
    // outside the skip test and therefore also holds while the node rests.
    if (player->IsPlaying())
        player->Stop();
    if (!skipAnimationUpdate) {
        player->SetNormalisedTime(node->NormalizedPlaybackTime());
        player->Sample();
    }
    // Set after sampling, so the resting pose is applied once. On reaching End the listener clears
    // the flag, the next refresh samples at 1 and sets it, and later refreshes leave the pose to
    // others.
    if (node->AnimateState() == State::Start || node->AnimateState() == State::End)
        skipAnimationUpdate = true;
}

void UiAnimatePopulatorSingleClip::StateHasChangedListener(bool inconsequential) {
    UiAnimatePopulator::StateHasChangedListener(inconsequential);
    skipAnimationUpdate = false;
}

void UiAnimatePopulatorSingleClip::OnEnabled() {
    UiAnimatePopulator::OnEnabled();
    if (!hasCalledSetup || !WasSetup())
        return;
    // The base class has refreshed already, but at rest the flag may have suppressed the sampling.
    // Clearing it and refreshing again restores the pose, and the call after that switches the
    // object off again if the node stands in the disabling state.
    skipAnimationUpdate = false;
    RefreshAnimate();
    UpdateSceneObjectActive();
}

void UiAnimatePopulatorSingleClip::AddClip(Engine::AnimationClip& clip, std::string name) {
    if (Engine::ClipPlayer* player = cachedAnimation.Get())
        player->AddClip(clip, std::move(name));
}

void UiAnimatePopulatorSingleClip::SetClip(Engine::AnimationClip& clip) {
    Engine::ClipPlayer* player = cachedAnimation.Get();
    if (!player)
        return;
    player->SetClip(&clip);
    if (UiDataStorageNodeAnimate* node = animationData.Get())
        node->SetAnimationTimeValues(TotalAnimationTime());
    // A resting node would otherwise keep the old clip's pose, since its one sample has already
    // been taken.
    skipAnimationUpdate = false;
    RefreshAnimate();
}

std::string UiAnimatePopulatorSingleClip::ClipName() const {
    const Engine::ClipPlayer* player = cachedAnimation.Get();
    const Engine::AnimationClip* clip = player ? player->Clip() : nullptr;
    return clip ? clip->Name() : std::string();
}

void UiAnimatePopulatorCurve::Describe(Engine::TypeBuilder<UiAnimatePopulatorCurve>& type) {
    type.Field("curve", &UiAnimatePopulatorCurve::curve);
}

bool UiAnimatePopulatorCurve::Setup() { return !curve.Keys().empty() && UiAnimatePopulator::Setup(); }

float UiAnimatePopulatorCurve::TotalAnimationTime() const {
    return curve.Keys().empty() ? 0 : curve.Keys().back().time;
}

float UiAnimatePopulatorCurve::CurveValue() const {
    // Turns the 0..1 position into curve time: with the last key at 2 s, position 0.25 reads the
    // curve at 0.5 s.
    return curve.Evaluate(NormalizedPlaybackTime() * TotalAnimationTime());
}

void UiAnimatePopulatorAlpha::Describe(Engine::TypeBuilder<UiAnimatePopulatorAlpha>& type) {
    type.Field("canvasRenderer", &UiAnimatePopulatorAlpha::canvasRenderer)
        .Field("canvasGroup", &UiAnimatePopulatorAlpha::canvasGroup);
}

void UiAnimatePopulatorAlpha::RefreshAnimate() {
    const float value = CurveValue();
    if (Engine::Graphic* graphic = canvasRenderer.Get()) {
        // Read, changed and written back so that only the alpha is replaced and the tint is kept.
        Engine::Colour colour = graphic->GetColour();
        colour.a = value;
        graphic->SetColour(colour);
    }
    if (Engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(value);
}

void UiAnimatePopulatorScale::Initialise() {
    UiAnimatePopulator::Initialise();
    initialScale = GetTransform().LocalScale();
}

void UiAnimatePopulatorScale::RefreshAnimate() {
    // Multiplies the captured scale, not the current one, so that refreshes do not compound. A
    // captured 2 with a curve value of 0.5 gives 1; an overshoot to 1.2 is held at 1 and gives 2.
    GetTransform().SetLocalScale(initialScale * std::clamp(CurveValue(), 0.0f, 1.0f));
}

void UiAnimatePopulatorShaderFloatProperty::Describe(
    Engine::TypeBuilder<UiAnimatePopulatorShaderFloatProperty>& type) {
    type.Field("maskableGraphic", &UiAnimatePopulatorShaderFloatProperty::maskableGraphic)
        .Field("shaderPropertyName", &UiAnimatePopulatorShaderFloatProperty::shaderPropertyName);
}

void UiAnimatePopulatorShaderFloatProperty::OnCreated() {
    UiAnimatePopulatorCurve::OnCreated();
    if (!maskableGraphic)
        maskableGraphic = Engine::Ref<Engine::Graphic>(GetComponent<Engine::Graphic>());
    if (Engine::Graphic* graphic = maskableGraphic.Get()) {
        const Engine::Material* own = graphic->GetMaterial();
        // The graphic gets a copy, so animating the number does not alter other users of the same
        // material. A graphic without a material starts from a plain unlit one. If there is no
        // graphic, `material` stays null and RefreshAnimate does nothing.
        material = std::make_shared<Engine::Material>(
            own ? *own : Engine::Material("Unlit", Engine::Material::Shading::Unlit));
        graphic->SetMaterial(material);
    }
}

void UiAnimatePopulatorShaderFloatProperty::OnDestroyed() {
    material.reset();
    UiAnimatePopulatorCurve::OnDestroyed();
}

void UiAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    if (material)
        material->SetFloat(shaderPropertyName, CurveValue());
}

void Ui3dAnimatePopulatorShaderFloatProperty::Describe(
    Engine::TypeBuilder<Ui3dAnimatePopulatorShaderFloatProperty>& type) {
    type.Field("meshRenderer", &Ui3dAnimatePopulatorShaderFloatProperty::meshRenderer)
        .Field("shaderPropertyName", &Ui3dAnimatePopulatorShaderFloatProperty::shaderPropertyName);
}

bool Ui3dAnimatePopulatorShaderFloatProperty::Setup() {
    // The renderer is resolved first; with no renderer or an empty curve, set-up fails and the
    // node gets no length from here.
    return Target(meshRenderer) && UiAnimatePopulatorCurve::Setup();
}

void Ui3dAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    if (Engine::ModelRenderer* renderer = meshRenderer.Get())
        renderer->GetMaterial().SetFloat(shaderPropertyName, CurveValue());
}

} // namespace Torvane::Ui

namespace Torvane::Ui::UiAdjust {

void UiAdjustAnimation::Describe(Engine::TypeBuilder<UiAdjustAnimation>& type) {
    type.Field("adjustInfos", &UiAdjustAnimation::adjustInfos);
}

void UiAdjustAnimation::CacheUiComponent() {
    animationComponent = Engine::Ref<Engine::ClipPlayer>(GetComponent<Engine::ClipPlayer>());
    uiAnimatePopulator = Engine::Ref<UiAnimatePopulator>(GetComponent<UiAnimatePopulator>());
}

Engine::Ref<Engine::AnimationClip> UiAdjustAnimation::CurrentUiValue() const {
    const Engine::ClipPlayer* player = animationComponent.Get();
    return Engine::Ref<Engine::AnimationClip>(player ? player->Clip() : nullptr);
}

void UiAdjustAnimation::ShowClip(const Engine::Ref<Engine::AnimationClip>& clip) {
    Engine::ClipPlayer* player = animationComponent.Get();
    if (!player)
        return;
    const UiAnimatePopulator* populator = uiAnimatePopulator.Get();
    // The time is set after Play and just before Sample, so the pose is taken at the node's
    // position, or at the clip's start when there is no populator. The node is not told the new
    // length here; the populator passes it on at its next update. A single-clip populator on this
    // player also stops the playback at its next refresh.
    player->SetClip(clip.Get());
    player->Play();
    player->SetNormalisedTime(populator ? populator->NormalizedPlaybackTime() : 0);
    player->Sample();
}

} // namespace Torvane::Ui::UiAdjust
