/*
 * Works out how groups on an object and its ancestors combine into one alpha and two yes-or-no
 * answers. Nothing is cached: each query walks up from the object through WalkGroups, so a change
 * only has to mark the root canvas's batch and tell the behaviours below. RectMask shares the
 * batch marking.
 */
#include "engine/ui/core/CanvasGroup.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"

VANTREL_REGISTER(Engine::CanvasGroup)
VANTREL_REGISTER(Engine::RectMask)

namespace Engine {

namespace {

/// Visits the live groups from `object` up, until one ignores those above it. `visit` returns
/// false to stop.
template <typename F>
void WalkGroups(const SceneObject& object, F&& visit) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        std::vector<CanvasGroup*> groups;
        at->GetSceneObject().GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* group : groups)
            if (group->IsLive()) {
                // The group is visited before its ignore flag is read, so a group that ignores its
                // parents still counts itself. Once stopped, further groups on the same object are
                // skipped too.
                stop = stop || !visit(*group) || group->IgnoreParentGroups();
            }
        if (stop)
            return;
    }
}

// Marks only the batch, as neither the set nor the order of graphics changes. An object under no
// canvas marks nothing.
void TouchCanvas(const SceneObject& object) {
    if (Canvas* canvas = object.GetComponentInParent<Canvas>(true))
        canvas->RootCanvas().MarkBatchDirty();
}

} // namespace

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float value) {
    if (value == alpha)
        return;
    alpha = value;
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable)
        return;
    interactable = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts)
        return;
    blocksRaycasts = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups)
        return;
    ignoreParentGroups = value;
    Changed();
}

void CanvasGroup::Changed() {
    TouchCanvas(GetSceneObject());
    GetSceneObject().ForEachInSubtree(
        [](SceneObject& object) {
            ForEachUiBehaviour(object, [](UiBehaviour& behaviour) { behaviour.OnCanvasGroupChanged(); });
        },
        false);
}

// A group of alpha 0.5 under another of 0.5 gives 0.25, or 0.5 if the lower one ignores its
// parents. With no live group the result is 1.
float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    // The assignment both keeps the answer and returns it to the walk, so the first group that
    // says no ends it.
    WalkGroups(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return interactable = group.interactable; });
    return interactable;
}

void RectMask::Changed() { TouchCanvas(GetSceneObject()); }

} // namespace Engine
