/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta,
 * all relative to the parent rectangle. Setters first adopt any position written straight to the
 * transform, then change their field and apply it. Applying places the object and, if its
 * rectangle changed, tells its behaviours and re-places its children, so a resize runs down the
 * tree as far as rectangles keep changing.
 */
#include "engine/ui/core/RectTransform.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/core/UiSystem.h"

VANTREL_REGISTER(Engine::RectTransform)

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect().Size() : glm::vec2(0);
}

// The point in the parent that the anchored position counts from. In a parent spanning -100 to
// 100, anchors 0 to 0.5 with pivot 0.5 give -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return glm::vec2(0);
    const Rect area = parent->GetRect();
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// Relative to the pivot, not the parent: a 200 wide parent, anchors 0 to 0.5 and a delta of 20
// give a width of 120, from -60 to 60 at pivot 0.5.
Rect RectTransform::GetRect() const {
    const glm::vec2 size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// A local position other than the last one written here was set directly on the transform. It is
// turned into an anchored position, using the current anchors and pivot, so setters must call this
// before changing those.
void RectTransform::AdoptLocalPosition() const {
    const glm::vec2 local(LocalPosition());
    if (local == appliedLocal)
        return;
    anchoredPosition = local - AnchorReference();
    appliedLocal = local;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    AdoptLocalPosition();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 value) { SetAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin && max == anchorMax)
        return;
    AdoptLocalPosition();
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value == pivot)
        return;
    AdoptLocalPosition();
    pivot = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    AdoptLocalPosition();
    if (value == anchoredPosition)
        return;
    anchoredPosition = value;
    // Moving leaves the rectangle as it was, so no one needs telling.
    PlaceOnly();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value == sizeDelta)
        return;
    AdoptLocalPosition();
    sizeDelta = value;
    Apply();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (glm::vec2(1) - pivot); }

// Moves the lower edges and keeps the upper ones. With pivot 0.5, size delta 100 and position 0,
// setting -30 is a change of 20: size 80, position 10, edges at -30 and 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 change = value - OffsetMin();
    SetSizeDelta(sizeDelta - change);
    SetAnchoredPosition(anchoredPosition + change * (glm::vec2(1) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 change = value - OffsetMax();
    SetSizeDelta(sizeDelta + change);
    SetAnchoredPosition(anchoredPosition + change * pivot);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect area = GetRect();
    return {glm::vec3(area.x, area.y, 0), glm::vec3(area.x, area.YMax(), 0),
            glm::vec3(area.XMax(), area.YMax(), 0), glm::vec3(area.XMax(), area.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    glm::vec2 delta = sizeDelta;
    // The anchors already supply part of the size: for 150 in a 200 wide parent with anchors half
    // apart, the delta is 50.
    delta[i] = size - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    AdoptLocalPosition();
    glm::vec2 min = anchorMin, max = anchorMax, delta = sizeDelta, position = anchoredPosition;
    min[i] = anchor;
    max[i] = anchor;
    delta[i] = size;
    // From the right edge, inset 10 and size 100 at pivot 0.5 give -60, so the rectangle ends 10
    // short of the edge.
    position[i] = fromEnd ? -inset - size * (1 - pivot[i]) : inset + size * pivot[i];
    anchorMin = min;
    anchorMax = max;
    sizeDelta = delta;
    anchoredPosition = position;
    Apply();
}

void RectTransform::PlaceOnly() {
    const glm::vec2 local = AnchorReference() + anchoredPosition;
    // Recorded so that AdoptLocalPosition does not take this write for an outside move.
    appliedLocal = local;
    SetLocalPosition(glm::vec3(local, LocalPosition().z));
}

void RectTransform::Apply() {
    PlaceOnly();
    if (GetRect() != appliedRect)
        NotifyDimensions();
}

void RectTransform::NotifyDimensions() {
    // Stored before the calls, so that a behaviour applying the same rectangle again does not
    // start another round.
    appliedRect = GetRect();
    ForEachUiBehaviour(GetSceneObject(),
                       [](UiBehaviour& behaviour) { behaviour.OnRectTransformDimensionsChange(); });
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            // Otherwise Apply would overwrite a position set directly on the child.
            rect->AdoptLocalPosition();
            rect->Apply();
        }
}

void RectTransform::Refresh() {
    AdoptLocalPosition();
    Apply();
}

// The anchored position decides here: the transform's own x and y are overwritten and z stays.
// Recording the rectangle first means creation itself reports no change of dimensions.
void RectTransform::OnCreated() {
    appliedLocal = glm::vec2(LocalPosition());
    appliedRect = GetRect();
    PlaceOnly();
}

void RectTransform::OnEnabled() { MarkParentLayout(); }
void RectTransform::OnDisabled() { MarkParentLayout(); }

void RectTransform::MarkParentLayout() {
    // Objects can be enabled or disabled while no application exists, and then there is no
    // UiSystem to mark.
    if (RectTransform* parent = ParentRect(); parent && Application::Exists())
        UiSystem::Of(Application::Current()).MarkLayoutForRebuild(*parent);
}

} // namespace Engine
