/*
 * Poses child rectangles as spokes by giving each the same anchors and pivot and a growing
 * rotation. Calculate does all the placing, and it runs on enabling and in both layout input
 * passes. It starts again from angleOffset each time, so repeated runs do not add up.
 */
#include "ui/widgets/radial/RadialLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(RadialLayoutGroup)

void RadialLayoutGroup::Describe(Engine::TypeBuilder<RadialLayoutGroup>& type) {
    type.Field("angle", &RadialLayoutGroup::angle)
        .Field("angleOffset", &RadialLayoutGroup::angleOffset)
        .Field("segmentRatio", &RadialLayoutGroup::segmentRatio);
}

int RadialLayoutGroup::ActiveChildCount() const {
    const auto& children = GetTransform().Children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(),
                      [](const Engine::Transform* child) { return child->GetSceneObject().ActiveSelf(); }));
}

// The small tolerance lets an angle just under 360 through rounding still count as closed.
bool RadialLayoutGroup::Complete() const { return angle >= 360 - Engine::Mathf::Epsilon; }

int RadialLayoutGroup::SegmentCount() const {
    // A closed circle has as many gaps as children, an open arc one fewer, so that its last child
    // lands on the end. Four children take steps of 90 at 360 degrees, but 30 at 90 degrees. The
    // minimum of 1 keeps Calculate from dividing by zero.
    return std::max(1, Complete() ? ActiveChildCount() : ActiveChildCount() - 1);
}

Engine::RectTransform* RadialLayoutGroup::GetChild(int index) const {
    return dynamic_cast<Engine::RectTransform*>(&GetTransform().Child(static_cast<std::size_t>(index)));
}

void RadialLayoutGroup::Calculate() {
    const float step = angle / static_cast<float>(SegmentCount());
    float turn = angleOffset;
    // A quarter on either side of the middle makes half the group's width at ratio 1: anchors 0.25
    // to 0.75.
    const float halfWidth = segmentRatio * 0.25f;
    for (Engine::Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(child);
        if (!rect || !child->GetSceneObject().ActiveSelf())
            continue;
        rect->SetAnchors({0.5f - halfWidth, 0.5f}, {0.5f + halfWidth, 1});
        // The pivot is the spoke's inner end, so the rotation swings it round that point.
        rect->SetPivot({0.5f, 0});
        rect->SetLocalPosition(glm::vec3(0));
        // Negative about the view axis turns clockwise on the screen.
        rect->SetLocalRotation(glm::angleAxis(glm::radians(-turn), glm::vec3(0, 0, 1)));
        turn += step;
    }
}

void RadialLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Calculate();
}

void RadialLayoutGroup::OnEnabled() {
    LayoutGroup::OnEnabled();
    Calculate();
}
