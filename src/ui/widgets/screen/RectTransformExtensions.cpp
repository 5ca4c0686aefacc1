/*
 * Converts between rectangles in a canvas and positions on the screen, in both directions, and
 * tests which object would take a tap. Reading goes from world corners to screen corners to their
 * bounding rectangle, and a position is a point within those bounds. Writing first fixes anchors
 * and pivot, then turns screen points into local offsets and shifts the transform by them. Both
 * directions choose their camera through GetWorldCamera, so they agree on the projection.
 */
#include "ui/widgets/screen/RectTransformExtensions.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

#include <algorithm>
#include <string>

VANTREL_ENUM(Torvane::Ui::RectTransformExtensions::Alignment, BottomLeft, TopLeft, TopRight, BottomRight,
             Centre)

namespace Torvane::Ui {

using Engine::RectTransformUtility;

namespace {

glm::vec2 PivotOf(RectTransformExtensions::Alignment alignment) {
    using Alignment = RectTransformExtensions::Alignment;
    // There is no default case, so a value cast from outside the enum falls through to the throw.
    // Pivots count upwards from the bottom left, which is why the top has y = 1.
    switch (alignment) {
    case Alignment::BottomLeft:
        return {0, 0};
    case Alignment::TopLeft:
        return {0, 1};
    case Alignment::TopRight:
        return {1, 1};
    case Alignment::BottomRight:
        return {1, 0};
    case Alignment::Centre:
        return {0.5f, 0.5f};
    }
    throw Engine::NotSupportedError("Alignment " + std::to_string(static_cast<int>(alignment)) +
                                    " is not implemented");
}

/// The screen point on the rectangle's plane, in its local units; the origin when the plane is
/// seen edge on.
glm::vec2 ToLocal(const Engine::RectTransform& transform, glm::vec2 screen, const Engine::Camera* camera) {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(transform, screen, camera)
        .value_or(glm::vec2(0));
}

} // namespace

const Engine::Camera* RectTransformExtensions::GetWorldCamera(const Engine::Canvas* canvas) {
    // A null canvas and a canvas in another render mode both give a null camera, which is handed
    // on as it is to the conversion calls.
    return canvas && canvas->GetRenderMode() == Engine::RenderMode::WorldSpace ? canvas->WorldCamera()
                                                                               : nullptr;
}

std::array<glm::vec2, 4> RectTransformExtensions::GetScreenCorners(const Engine::RectTransform& transform,
                                                                   const Engine::Canvas* canvas) {
    const Engine::Camera* camera = GetWorldCamera(canvas);
    const std::array<glm::vec3, 4> world = transform.GetWorldCorners();
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < world.size(); ++i)
        screen[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    return screen;
}

Engine::Rect RectTransformExtensions::GetScreenRectangle(const Engine::RectTransform& transform,
                                                         const Engine::Canvas* canvas) {
    const std::array<glm::vec2, 4> corners = GetScreenCorners(transform, canvas);
    // All corners are compared because a turned rectangle need not have its lowest point at corner
    // 0. The result is the upright box round the shape: a square of side 2 turned by 45 degrees
    // gives one about 2.83 wide.
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Engine::Rect::MinMax(low, high);
}

glm::vec2 RectTransformExtensions::GetScreenPosition(const Engine::RectTransform& transform,
                                                     const Engine::Canvas* canvas, glm::vec2 pivot) {
    const Engine::Rect rect = GetScreenRectangle(transform, canvas);
    // The pivot is a fraction of the bounds. With a minimum of (100, 50), a size of (200, 100) and
    // pivot (0.5, 1), the position is (200, 150).
    return rect.Min() + rect.Size() * pivot;
}

glm::vec2 RectTransformExtensions::GetScreenPosition(const Engine::RectTransform& transform,
                                                     const Engine::Canvas* canvas) {
    return GetScreenPosition(transform, canvas, transform.Pivot());
}

void RectTransformExtensions::SetScreenRectangle(Engine::RectTransform& transform,
                                                 const Engine::Canvas* canvas,
                                                 const Engine::Rect& rectangle) {
    // Anchors and pivot are set before any conversion, since the local points below are measured
    // from the pivot. Joining the anchors in one point lets the size delta stand for the whole
    // size.
    transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPivot({0.5f, 0.5f});
    const Engine::Camera* camera = GetWorldCamera(canvas);
    // Both corners are converted before the transform moves; a move in between would measure them
    // from different places. Corners at (-10, -5) and (30, 15) give a shift of (10, 5) and a size
    // of (40, 20).
    const glm::vec2 low = ToLocal(transform, rectangle.Min(), camera);
    const glm::vec2 high = ToLocal(transform, rectangle.Max(), camera);
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3((low + high) * 0.5f, 0));
    transform.SetSizeDelta(high - low);
}

void RectTransformExtensions::SetScreenPosition(Engine::RectTransform& transform,
                                                const Engine::Canvas* canvas, glm::vec2 position,
                                                glm::vec2 pivot) {
    transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPivot(pivot);
    // The offset runs from the new pivot to the target, so adding it brings the pivot there. When
    // the plane is edge on it is zero and adds no shift.
    const glm::vec2 offset = ToLocal(transform, position, GetWorldCamera(canvas));
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(offset, 0));
}

void RectTransformExtensions::SetScreenPosition(Engine::RectTransform& transform,
                                                const Engine::Canvas* canvas, glm::vec2 position) {
    // Passing the transform's own pivot leaves that pivot unchanged.
    SetScreenPosition(transform, canvas, position, transform.Pivot());
}

void RectTransformExtensions::SetScreenPosition(Engine::RectTransform& transform,
                                                const Engine::Canvas* canvas, glm::vec2 position,
                                                Alignment alignment) {
    // The pivot stays changed afterwards: TopRight leaves it at (1, 1). An unknown alignment
    // throws before the transform is touched.
    SetScreenPosition(transform, canvas, position, PivotOf(alignment));
}

RectTransformInset::RectTransformInset(const Engine::RectTransform& transform) {
    SetOffsetMinimum(transform.OffsetMin());
    SetOffsetMaximum(transform.OffsetMax());
}

void RectTransformInset::SetOffsetMinimum(glm::vec2 value) {
    left = value.x;
    top = value.y;
}

void RectTransformInset::SetOffsetMaximum(glm::vec2 value) {
    right = value.x;
    bottom = value.y;
}

bool RectTransformExtensions::TakesTapAtCentre(const Engine::SceneObject& area,
                                               const Engine::SceneObject& taker) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&area.GetTransform());
    Engine::EventSystem* system = Engine::UiSystem::Of(Engine::Application::Current()).CurrentEventSystem();
    if (!rect || !system)
        return false;
    // The nearest canvas at or above the area decides the camera; if there is none, the null case
    // of GetWorldCamera applies.
    const Engine::Rect screen = GetScreenRectangle(*rect, area.GetComponentInParent<Engine::Canvas>());
    Engine::PointerEventData probe(system);
    probe.position = {screen.x + screen.width / 2, screen.y + screen.height / 2};
    std::vector<Engine::RaycastResult> hits;
    system->RaycastAll(probe, hits);
    // Only the front hit counts, so something else covering the centre gives false even when the
    // taker lies beneath it.
    if (hits.empty() || !hits.front().object)
        return false;
    // Compares the pointer-down handler found for the hit object, not the object itself, so a hit
    // on a part without a handler of its own can still count for the taker. The handler is looked
    // up and not called here.
    return Engine::ExecuteEvents::GetEventHandler<Engine::IPointerDownHandler>(hits.front().object.Get()) ==
           &taker;
}

} // namespace Torvane::Ui
