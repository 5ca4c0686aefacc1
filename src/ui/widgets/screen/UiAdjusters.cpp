/*
 * Shifts authored UI values to suit a notched display and the current orientation. The scene
 * controller gathers the adjusters, refreshes them at start and again when the orientation
 * changes, and passes each one a display type and orientation. Each adjuster then restores the
 * value it captured at creation and applies its matching delta, using the small read, write and
 * apply overrides defined here. Because the restore comes first, repeated refreshes do not add up.
 */
#include "ui/widgets/screen/UiAdjusters.h"

#include "data/device/DeviceHelper.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"

VANTREL_ENUM(Torvane::Ui::ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft,
             LandscapeRight, AutoRotation)
VANTREL_ENUM(Torvane::Ui::UiAdjust::UiAdjustDisplayType, None, iPhoneX)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustComponent)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustFloat)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustVector3)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustAnchoredPosition)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustLocalPosition)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustRectHeight)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustCanvasScalerWidthHeightMatch)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustUiAnchor)
VANTREL_REGISTER(Torvane::Ui::UiAdjust::UiAdjustSceneController)

namespace Torvane::Ui {

// A square screen counts as portrait. Only these two results occur, so records for the other
// orientations match only when a caller passes one to AdjustUiPositions directly.
ScreenOrientation CurrentScreenOrientation() {
    const glm::vec2 screen = Engine::UiSystem::Current().ScreenSize();
    return screen.x > screen.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

namespace UiAdjust {

void UiAdjustFloat::Describe(Engine::TypeBuilder<UiAdjustFloat>& type) {
    type.Field("adjustInfos", &UiAdjustFloat::adjustInfos);
}

void UiAdjustVector3::Describe(Engine::TypeBuilder<UiAdjustVector3>& type) {
    type.Field("adjustInfos", &UiAdjustVector3::adjustInfos);
}

// The z of 0 merely fills the 3D value that the base class stores; writing back drops it.
glm::vec3 UiAdjustAnchoredPosition::CurrentUiValue() const {
    return {cachedRectTransform->AnchoredPosition(), 0};
}

void UiAdjustAnchoredPosition::SetUiValue(glm::vec3 setValue) {
    cachedRectTransform->SetAnchoredPosition(glm::vec2(setValue));
}

// Adds to the current position, which is the authored one because AdjustUi has just restored it.
void UiAdjustAnchoredPosition::ApplyAdjustDelta(glm::vec3 deltaAdjust) {
    cachedRectTransform->SetAnchoredPosition(cachedRectTransform->AnchoredPosition() +
                                             glm::vec2(deltaAdjust));
}

void UiAdjustLocalPosition::ApplyAdjustDelta(glm::vec3 deltaAdjust) {
    cachedRectTransform->SetLocalPosition(cachedRectTransform->LocalPosition() + deltaAdjust);
}

// The size delta is written as a pair, so the present width is read back and passed through
// unchanged.
void UiAdjustRectHeight::SetUiValue(float setValue) {
    cachedRectTransform->SetSizeDelta({cachedRectTransform->SizeDelta().x, setValue});
}

void UiAdjustCanvasScalerWidthHeightMatch::CacheUiComponent() {
    cachedCanvasScaler = Engine::Ref<Engine::Component>(GetComponent<Engine::CanvasScaler>());
}

// The cast holds because CacheUiComponent stores nothing but a CanvasScaler in this reference;
// keep the two in step.
Engine::CanvasScaler& UiAdjustCanvasScalerWidthHeightMatch::Scaler() const {
    return static_cast<Engine::CanvasScaler&>(*cachedCanvasScaler);
}

void UiAdjustUiAnchor::Describe(Engine::TypeBuilder<UiAdjustUiAnchor>& type) {
    type.Field("adjustInfos", &UiAdjustUiAnchor::adjustInfos);
}

// AnchorInfo takes left, right, top, bottom, so the upper corner's y comes before the lower one's.
// Offsets of (10, 20) and (-30, -40) become left 10, right -30, top -40, bottom 20.
AnchorInfo UiAdjustUiAnchor::CurrentUiValue() const {
    const glm::vec2 low = cachedRectTransform->OffsetMin(), high = cachedRectTransform->OffsetMax();
    return {low.x, high.x, high.y, low.y};
}

void UiAdjustUiAnchor::SetUiValue(AnchorInfo setValue) {
    cachedRectTransform->SetOffsetMin({setValue.left, setValue.bottom});
    cachedRectTransform->SetOffsetMax({setValue.right, setValue.top});
}

// Positive left and bottom move those edges inwards, while positive right and top move theirs
// outwards. To clear 40 units at the top, the delta's top is -40.
void UiAdjustUiAnchor::ApplyAdjustDelta(AnchorInfo deltaAdjust) {
    cachedRectTransform->SetOffsetMin(cachedRectTransform->OffsetMin() +
                                      glm::vec2(deltaAdjust.left, deltaAdjust.bottom));
    cachedRectTransform->SetOffsetMax(cachedRectTransform->OffsetMax() +
                                      glm::vec2(deltaAdjust.right, deltaAdjust.top));
}

void UiAdjustSceneController::Describe(Engine::TypeBuilder<UiAdjustSceneController>& type) {
    type.Field("forceAdjustType", &UiAdjustSceneController::forceAdjustType);
}

bool UiAdjustSceneController::DeviceIsIPhoneX() { return DeviceHelper::IsIPhoneX(); }

void UiAdjustSceneController::OnCreated() {
    EngineBehaviour::OnCreated();
    hasForcedScreenOrientation = false;
    // Recording the orientation now keeps the first Update from repeating the refresh made at
    // start. That refresh waits for OnStarted because AdjustUi relies on values the adjusters
    // capture in their own OnCreated.
    lastRecordedScreenOrientation = CurrentScreenOrientation();
    CacheUiAdjustBehaviours();
}

// The list is a snapshot of the scene: adjusters added later take part only after this runs again.
void UiAdjustSceneController::CacheUiAdjustBehaviours() {
    cachedUiAdjustComponents.clear();
    std::vector<UiAdjustComponent*> found;
    for (const Engine::SceneObject* root : GetSceneObject().GetScene().Roots())
        root->GetComponentsInChildren(found);
    cachedUiAdjustComponents.assign(found.begin(), found.end());
}

// Only a change of orientation triggers a refresh. A new forced type waits for the next change or
// a direct call to RefreshUiPositions.
void UiAdjustSceneController::Update() {
    if (hasForcedScreenOrientation)
        return;
    const ScreenOrientation orientation = CurrentScreenOrientation();
    if (orientation == lastRecordedScreenOrientation)
        return;
    RefreshUiPositions();
    lastRecordedScreenOrientation = orientation;
}

// A forced type wins over detection, so notch adjustments can be shown on any device; None leaves
// the choice to the device.
void UiAdjustSceneController::RefreshUiPositions() {
    UiAdjustDisplayType type = forceAdjustType;
    if (type == UiAdjustDisplayType::None) {
        if (!DeviceIsIPhoneX())
            return; // an ordinary display keeps every authored value
        type = UiAdjustDisplayType::iPhoneX;
    }
    AdjustUiPositions(type, CurrentScreenOrientation());
}

void UiAdjustSceneController::AdjustUiPositions(UiAdjustDisplayType adjustType,
                                                ScreenOrientation screenOrientation) {
    // References to adjusters destroyed since the snapshot test false and are passed over. If two
    // adjusters handle the same value, the later one's restore undoes the earlier one's delta.
    for (const Engine::Ref<UiAdjustComponent>& component : cachedUiAdjustComponents)
        if (component)
            component->AdjustUi(adjustType, screenOrientation);
}

} // namespace UiAdjust

} // namespace Torvane::Ui
