#pragma once

#include "engine/ui/core/UiBehaviour.h"

namespace Engine {

/// Fades and switches off a whole subtree: its alpha multiplies the graphics below, and when it is
/// not interactable or does not block presses, nothing below takes them.
class CanvasGroup : public UiBehaviour {
    VANTREL_TYPE(CanvasGroup, UiBehaviour)
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value);
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    /// Groups above this one stop counting.
    [[nodiscard]] bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    /// The product of the live groups' alphas from `object` up.
    [[nodiscard]] static float AlphaAt(const SceneObject& object);
    /// Whether the groups from `object` up let presses through, and leave controls interactable.
    [[nodiscard]] static bool BlocksRaycastsAt(const SceneObject& object);
    [[nodiscard]] static bool InteractableAt(const SceneObject& object);

    void OnEnabled() override { Changed(); }
    void OnDisabled() override { Changed(); }

private:
    static void Describe(TypeBuilder<CanvasGroup>& type);
    void Changed();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Clips the graphics below it (and its own) to its rectangle, and keeps presses outside it from
/// reaching them.
class RectMask : public UiBehaviour {
    VANTREL_TYPE(RectMask, UiBehaviour)
public:
    void OnEnabled() override { Changed(); }
    void OnDisabled() override { Changed(); }
    void OnRectTransformDimensionsChange() override { Changed(); }

private:
    void Changed();
};

} // namespace Engine
