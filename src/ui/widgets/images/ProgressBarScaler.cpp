/*
 * Resizes a bar on every update from a progress value and the parent's current size. OnStarted
 * finds both transforms and Initialise measures the insets, then enables the component, whose
 * update registration follows its enabled state. SetProgress, SetScales and SetEdge only store
 * values, which the next update applies.
 */
#include "ui/widgets/images/ProgressBarScaler.h"

#include "engine/base/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_ENUM(Torvane::Ui::ProgressBarScaler::Edge, Left, Right, Top, Bottom)
VANTREL_REGISTER(Torvane::Ui::ProgressBarScaler)

namespace Torvane::Ui {

void ProgressBarScaler::Describe(Engine::TypeBuilder<ProgressBarScaler>& type) {
    type.Field("edge", &ProgressBarScaler::edge)
        .Field("progress", &ProgressBarScaler::progress)
        .Field("minimumScale", &ProgressBarScaler::minimumScale)
        .Field("maximumScale", &ProgressBarScaler::maximumScale);
}

void ProgressBarScaler::SetScales(float minimum, float maximum) {
    minimumScale = minimum;
    maximumScale = maximum;
}

void ProgressBarScaler::OnStarted() {
    localTransform = GetComponent<Engine::RectTransform>();
    parentTransform = localTransform ? localTransform->ParentRect() : nullptr;
    const glm::vec2 size = localTransform ? localTransform->GetRect().Size() : glm::vec2(0);
    if (parentTransform && size.x != 0 && size.y != 0) {
        Initialise();
        return;
    }
    // Without a parent or a usable size the component is turned off. The width of 1 is set before
    // DimensionsChanged, which measures at once if there is a parent.
    SetEnabled(false);
    if (localTransform)
        localTransform->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, 1);
    DimensionsChanged();
}

void ProgressBarScaler::DimensionsChanged() {
    // Does nothing while enabled, so the insets of a running bar are not measured again.
    // Initialise enables the component, so a call while it is disabled also turns it on.
    if (parentTransform && !Enabled())
        Initialise();
}

void ProgressBarScaler::Initialise() {
    // Both transforms must be set. A set parent implies a set local transform, because OnStarted
    // takes the parent from it.
    const glm::vec2 size = localTransform->GetRect().Size();
    const glm::vec2 parent = parentTransform->GetRect().Size();
    width = size.x;
    height = size.y;
    // Insets come from the anchors: a parent 200 wide with anchors at 0.1 and 0.9 gives 20 on the
    // left and 20 on the right.
    left = localTransform->AnchorMin().x * parent.x;
    right = parent.x * (1 - localTransform->AnchorMax().x);
    top = localTransform->AnchorMin().y * parent.y;
    bottom = parent.y * (1 - localTransform->AnchorMax().y);
    SetEnabled(true);
}

void ProgressBarScaler::OnEnabled() { RegisterForUpdate(UpdateType::Update); }

void ProgressBarScaler::OnDisabled() {
    if (IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
}

// The size is the parent's current extent times the scale, computed directly so that a bar measured
// with no extent on that axis never divides by it.
UpdateState ProgressBarScaler::OnUpdate() {
    Engine::RectTransform* bar = localTransform.Get();
    Engine::RectTransform* parent = parentTransform.Get();
    if (!bar || !parent)
        return UpdateState::Updating;
    // With scales 0.1 and 0.9, progress 0.5 gives 0.5, so a bar on the left edge of a parent 200
    // wide becomes 100 wide.
    const float scale = Engine::Mathf::Lerp(minimumScale, maximumScale, progress);
    const glm::vec2 extent = parent->GetRect().Size();
    using Side = Engine::RectTransform::Edge;
    switch (edge) {
    case Edge::Left:
        bar->SetInsetAndSizeFromParentEdge(Side::Left, left, extent.x * scale);
        break;
    case Edge::Right:
        bar->SetInsetAndSizeFromParentEdge(Side::Right, right, extent.x * scale);
        break;
    case Edge::Top:
        bar->SetInsetAndSizeFromParentEdge(Side::Top, top, extent.y * scale);
        break;
    case Edge::Bottom:
        bar->SetInsetAndSizeFromParentEdge(Side::Bottom, bottom, extent.y * scale);
        break;
    default:
        throw Engine::InvalidOperationError("Unsupported edge mode");
    }
    return UpdateState::Updating;
}

} // namespace Torvane::Ui
