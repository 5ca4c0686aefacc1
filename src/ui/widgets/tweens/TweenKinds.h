#pragma once

#include "engine/base/Colour.h"
#include "ui/widgets/tweens/Tweener.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Torvane::Ui {

/// Blends the colour of every graphic (image, text) and model on its object; not clamped, so a
/// curve that overshoots goes past the end colour.
class TweenColor : public Tweener {
    VANTREL_TYPE(TweenColor, Tweener)
public:
    [[nodiscard]] Engine::Colour StartColor() const { return startColor; }
    void SetStartColor(Engine::Colour value) { startColor = value; }
    [[nodiscard]] Engine::Colour EndColor() const { return endColor; }
    void SetEndColor(Engine::Colour value) { endColor = value; }

protected:
    void UpdateTween() override;

private:
    static void Describe(Engine::TypeBuilder<TweenColor>& type);

    Engine::Colour startColor{1, 1, 1, 1};
    Engine::Colour endColor{0, 0, 0, 1};
};

/// Moves its object: the anchored position of a rectangle when `anchored`, else the local or the
/// world position.
class TweenPosition : public Tweener {
    VANTREL_TYPE(TweenPosition, Tweener)
public:
    void SetStartPosition(glm::vec3 value) { startPosition = value; }
    void SetEndPosition(glm::vec3 value) { endPosition = value; }
    [[nodiscard]] glm::vec3 StartPosition() const { return startPosition; }
    [[nodiscard]] glm::vec3 EndPosition() const { return endPosition; }
    void SetLocalSpace(bool value) { localSpace = value; }
    void SetAnchored(bool value) { anchored = value; }
    /// Takes the object's present local (in local space) or world position as the start.
    void SetStartFromCurrent() { startPosition = Current(); }
    void SetEndFromCurrent() { endPosition = Current(); }

protected:
    void UpdateTween() override;

private:
    static void Describe(Engine::TypeBuilder<TweenPosition>& type);
    [[nodiscard]] glm::vec3 Current() const;

    glm::vec3 startPosition{0};
    glm::vec3 endPosition{0};
    bool localSpace = false;
    bool anchored = false;
};

/// Turns its object through local Euler angles in degrees, axis by axis, with no shortest path.
class TweenRotate : public Tweener {
    VANTREL_TYPE(TweenRotate, Tweener)
public:
    void SetStartEulers(glm::vec3 value) { startEulers = value; }
    void SetEndEulers(glm::vec3 value) { endEulers = value; }

protected:
    void UpdateTween() override;

private:
    static void Describe(Engine::TypeBuilder<TweenRotate>& type);

    glm::vec3 startEulers{0};
    glm::vec3 endEulers{0};
};

/// Scales its object.
class TweenScale : public Tweener {
    VANTREL_TYPE(TweenScale, Tweener)
public:
    void SetStartScale(glm::vec3 value) { startScale = value; }
    void SetEndScale(glm::vec3 value) { endScale = value; }
    /// The scale at a time drawn once at creation, without the curve: for objects that should not all
    /// start alike.
    [[nodiscard]] glm::vec3 GetValue() const;

    void OnCreated() override;

protected:
    void UpdateTween() override;

private:
    static void Describe(Engine::TypeBuilder<TweenScale>& type);

    glm::vec3 startScale{1};
    glm::vec3 endScale{1};
    float randomTime = 0; // seconds into the run
};

/// Resizes a rectangle's size delta.
class TweenSizeDelta : public Tweener {
    VANTREL_TYPE(TweenSizeDelta, Tweener)
public:
    void SetStartSize(glm::vec2 value) { startSize = value; }
    void SetEndSize(glm::vec2 value) { endSize = value; }

protected:
    void UpdateTween() override;

private:
    static void Describe(Engine::TypeBuilder<TweenSizeDelta>& type);

    glm::vec2 startSize{0};
    glm::vec2 endSize{0};
};

} // namespace Torvane::Ui
