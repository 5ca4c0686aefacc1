/*
 * Gives graphics a layer order through the nearest live group above them. Enabling and disabling
 * keep the UI system's count of groups in step and, like a new order on a live group, tell the
 * root canvas that its graphics changed.
 */
#include "engine/ui/core/SortingGroup.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"

VANTREL_REGISTER(Engine::SortingGroup)

namespace Engine {

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Field("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::SetSortingOrder(int value) {
    if (value == sortingOrder)
        return;
    sortingOrder = value;
    if (IsLive())
        Changed();
}

int SortingGroup::OrderAt(const SceneObject& object) {
    // An inner group replaces the outer order and does not add to it: 2 inside 5 gives 2.
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent())
        if (const auto* group = at->GetSceneObject().GetComponent<SortingGroup>(); group && group->IsLive())
            return group->sortingOrder;
    return 0;
}

void SortingGroup::OnEnabled() {
    UiSystem::Of(App()).CountSortingGroup(1);
    Changed();
}

void SortingGroup::OnDisabled() {
    UiSystem::Of(App()).CountSortingGroup(-1);
    Changed();
}

void SortingGroup::Changed() const {
    if (Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>(true))
        canvas->RootCanvas().MarkGraphicsChanged();
}

} // namespace Engine
