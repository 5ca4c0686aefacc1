/*
 * Each tween kind turns the eased factor of its base class into a value between two stored ends
 * and writes that to its own object. The base `Update` moves the time on and then calls
 * `UpdateTween`, where a kind reads `Factor()`, mixes its start and end with `Blend` and sets a
 * colour, position, rotation, scale or size. Nothing clamps the factor on the way.
 */
#include "ui/widgets/tweens/TweenKinds.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/world/ModelRenderer.h"

#include <vector>

VANTREL_REGISTER(Torvane::Ui::TweenColor)
VANTREL_REGISTER(Torvane::Ui::TweenPosition)
VANTREL_REGISTER(Torvane::Ui::TweenRotate)
VANTREL_REGISTER(Torvane::Ui::TweenScale)
VANTREL_REGISTER(Torvane::Ui::TweenSizeDelta)

namespace Torvane::Ui {

namespace {

// Linear mix without a clamp: from 2 to 6, a factor of 0.5 gives 4 and 1.5 gives 8.
template <typename T>
T Blend(const T& start, const T& end, float f) {
    return start + (end - start) * f;
}

// Preferred over the template for colours; alpha is mixed like the other channels.
Engine::Colour Blend(Engine::Colour start, Engine::Colour end, float f) {
    return {Blend(start.r, end.r, f), Blend(start.g, end.g, f), Blend(start.b, end.b, f),
            Blend(start.a, end.a, f)};
}

} // namespace

void TweenColor::Describe(Engine::TypeBuilder<TweenColor>& type) {
    type.Field("startColor", &TweenColor::startColor).Field("endColor", &TweenColor::endColor);
}

void TweenColor::UpdateTween() {
    const Engine::Colour colour = Blend(startColor, endColor, Factor());
    std::vector<Engine::Graphic*> graphics;
    GetSceneObject().GetComponents(graphics);
    for (Engine::Graphic* graphic : graphics)
        graphic->SetColour(colour);
    // Done in addition to the graphics, so an object that has both gets the same colour on both.
    if (auto* model = GetComponent<Engine::ModelRenderer>())
        model->SetTint(colour);
}

void TweenPosition::Describe(Engine::TypeBuilder<TweenPosition>& type) {
    type.Field("startPosition", &TweenPosition::startPosition)
        .Field("endPosition", &TweenPosition::endPosition)
        .Field("localSpace", &TweenPosition::localSpace)
        .Field("anchored", &TweenPosition::anchored);
}

// Set `localSpace` before taking a start or end from here: a stored position is not converted when
// the flag changes later.
glm::vec3 TweenPosition::Current() const {
    const Engine::Transform& transform = GetSceneObject().GetTransform();
    return localSpace ? transform.LocalPosition() : transform.Position();
}

void TweenPosition::UpdateTween() {
    const float f = Factor();
    Engine::Transform& transform = GetSceneObject().GetTransform();
    // `anchored` wins over `localSpace` and drops z; on a plain transform the cast gives null and
    // the flag has no effect.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform); rect && anchored)
        rect->SetAnchoredPosition(Blend(glm::vec2(startPosition), glm::vec2(endPosition), f));
    else if (localSpace)
        transform.SetLocalPosition(Blend(startPosition, endPosition, f));
    else
        transform.SetPosition(Blend(startPosition, endPosition, f));
}

void TweenRotate::Describe(Engine::TypeBuilder<TweenRotate>& type) {
    type.Field("startEulers", &TweenRotate::startEulers).Field("endEulers", &TweenRotate::endEulers);
}

// The angles are mixed, not the rotations: 350 to 10 passes through 180 at half way, and 0 to 720
// makes two full turns.
void TweenRotate::UpdateTween() {
    GetSceneObject().GetTransform().SetLocalRotation(
        Engine::Mathf::Euler(Blend(startEulers, endEulers, Factor())));
}

void TweenScale::Describe(Engine::TypeBuilder<TweenScale>& type) {
    type.Field("startScale", &TweenScale::startScale).Field("endScale", &TweenScale::endScale);
}

void TweenScale::OnCreated() { randomTime = App().GetRandom().Range(0.0f, Duration()); }

// With scales 1 and 2, a drawn time of 0.5 in a duration of 2 gives 1.25. A zero duration gives
// the start scale instead of dividing by zero.
glm::vec3 TweenScale::GetValue() const {
    return Blend(startScale, endScale, Duration() > 0 ? randomTime / Duration() : 0.0f);
}

void TweenScale::UpdateTween() {
    GetSceneObject().GetTransform().SetLocalScale(Blend(startScale, endScale, Factor()));
}

void TweenSizeDelta::Describe(Engine::TypeBuilder<TweenSizeDelta>& type) {
    type.Field("startSize", &TweenSizeDelta::startSize).Field("endSize", &TweenSizeDelta::endSize);
}

void TweenSizeDelta::UpdateTween() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetSceneObject().GetTransform()))
        rect->SetSizeDelta(Blend(startSize, endSize, Factor()));
}

} // namespace Torvane::Ui
