#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/UiGeometry.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Game::Tutorial {

/// Stops touches everywhere but one rectangle of the screen: four opaque pieces (below, above, left
/// and right of the hole, each anchored at its lower left) and a pointing hand, or an arrow, beside
/// the hole. A rim laid into the hole rounds its corners like the button it shows, so that no square
/// of what lies behind the button shows round it; the rim takes no touches.
class UIBlocker : public Engine::Component {
    VANTREL_TYPE(UIBlocker, Engine::Component)
public:
    std::vector<Engine::Ref<Engine::RectTransform>> blockers; // below, above, left, right
    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::RectTransform> arrow;
    /// A sliced image, clear inside its rounded corners and in the mask's colour outside them.
    Engine::Ref<Engine::RectTransform> rim;

    /// A hole over `screenRect` (in the canvas's units, from its lower left), its corners rounded by
    /// `cornerRadius` canvas units.
    void Show(Engine::Canvas& canvas, Engine::Rect screenRect, glm::vec2 handPosition, float handRotation,
              bool showArrow, float cornerRadius = 0);
    /// A hole over the element, on its canvas; the hand stays where it was.
    void Show(Engine::RectTransform& element, bool showArrow);
    /// No hole: the first piece covers the whole canvas.
    void Show(Engine::Canvas& canvas, bool showArrow);
    void Hide();
    void SetHandPositionAndRotation(glm::vec2 position, float rotation);
    void ChangeHandRotation(float rotation);

    /// Places the four pieces round the hole, and the rim in it.
    void BlockScreenRect(Engine::Rect rect, float cornerRadius = 0);
    /// The element's rectangle in the blocker's units, from its lower left.
    [[nodiscard]] Engine::Rect GetScreenRectangle(Engine::RectTransform& element) const;

private:
    static void Describe(Engine::TypeBuilder<UIBlocker>& type);
    [[nodiscard]] Engine::RectTransform& Rect() const;
    void AttachTo(Engine::Canvas& canvas, bool resetLocal);
    void ShowPointer(bool showArrow);
    void PlaceRim(Engine::Rect rect, float cornerRadius);
};

/// Shows and hides the step text through its animator's "Show"; the text's part is switched off
/// half a second after a hide, unless it is shown again first.
class TutorialCanvasListener : public Engine::Component {
    VANTREL_TYPE(TutorialCanvasListener, Engine::Component)
public:
    static constexpr double HideDelay = 0.5;
    Engine::Ref<Engine::SceneObject> toHide;

    void Show();
    void Hide();
    [[nodiscard]] bool Showing() const { return showing; }

private:
    static void Describe(Engine::TypeBuilder<TutorialCanvasListener>& type);
    void SetAnimatorShow(bool value);
    Engine::DelayedCallId pendingHide = 0;
    bool showing = false;
};

} // namespace Game::Tutorial
