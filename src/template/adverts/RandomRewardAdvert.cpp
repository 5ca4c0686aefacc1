/*
 * Moves a reward button around its parent's rectangle in screen space and lets a selector state
 * bring it in or send it away. Trigger sets the scale, the start corner and the list of targets,
 * and Refresh then steers towards one target at a time, resting at each. Hiding replaces the list
 * with a single corner outside the parent and uses the same steering to get there. A routine
 * watches the wait timer to learn of the arrival and only then switches the element off. The hide
 * handle tells Show whether to restart a button that is leaving or to enable one that is off.
 */
#include "template/adverts/RandomRewardAdvert.h"

#include "data/device/DeviceTime.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiGeometry.h"
#include "engine/ui/input/Input.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>

VANTREL_REGISTER(Template::UiDataStorageNodeIdleRandomRewardAdvert)
VANTREL_REGISTER(Template::UiIdleRandomRewardAdvertPopulator)
VANTREL_REGISTER(Template::UiSelectorPopulatorRandomAdvert)

namespace Template {

namespace {

using Extensions = Torvane::Ui::RectTransformExtensions;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
// Trigger and Refresh test for that zero.
glm::vec2 Normalised(glm::vec2 value) {
    const float length = glm::length(value);
    return length > FLT_EPSILON ? value / length : glm::vec2(0);
}

} // namespace

void UiIdleRandomRewardAdvertPopulator::Describe(
    Engine::TypeBuilder<UiIdleRandomRewardAdvertPopulator>& type) {
    using P = UiIdleRandomRewardAdvertPopulator;
    type.Field("randomRewardAdvertData", &P::randomRewardAdvertData)
        .Field("waitTimeMinimum", &P::waitTimeMinimum)
        .Field("waitTimeMaximum", &P::waitTimeMaximum)
        .Field("minimumSpeed", &P::minimumSpeed)
        .Field("maximumSpeed", &P::maximumSpeed)
        .Field("acceleration", &P::acceleration)
        .Field("deceleration", &P::deceleration)
        .Field("inset", &P::inset)
        .Field("headingSmoothing", &P::headingSmoothing);
}

void UiIdleRandomRewardAdvertPopulator::Register(Torvane::Ui::UiDataStorageNode& node) {
    RegisterNode(randomRewardAdvertData, node);
}

void UiIdleRandomRewardAdvertPopulator::OnCreated() {
    UiPopulator::OnCreated();
    canvas = Engine::Ref<Engine::Canvas>(GetSceneObject().GetComponentInParent<Engine::Canvas>(true));
}

// Each time the element is switched on it starts afresh from a corner, which is how Show begins a
// new round.
void UiIdleRandomRewardAdvertPopulator::OnEnabled() {
    UiPopulator::OnEnabled();
    Trigger();
}

Engine::RectTransform& UiIdleRandomRewardAdvertPopulator::OwnRect() const {
    return static_cast<Engine::RectTransform&>(GetSceneObject().GetTransform());
}

Engine::RectTransform* UiIdleRandomRewardAdvertPopulator::ParentRect() const {
    return dynamic_cast<Engine::RectTransform*>(OwnRect().Parent());
}

// Measures at the centre of the element, as PlaceAt does. The two must use the same pivot, or
// every step in Refresh would add an offset.
glm::vec2 UiIdleRandomRewardAdvertPopulator::ScreenPosition() const {
    return Extensions::GetScreenPosition(OwnRect(), canvas.Get(), {0.5f, 0.5f});
}

void UiIdleRandomRewardAdvertPopulator::PlaceAt(glm::vec2 screenPoint) {
    Extensions::SetScreenPosition(OwnRect(), canvas.Get(), screenPoint, {0.5f, 0.5f});
}

float UiIdleRandomRewardAdvertPopulator::DeltaTime() const {
    const Torvane::Ui::UiDataStorageNode* node = randomRewardAdvertData.Get();
    if (const Torvane::Ui::UiManager* manager = node ? node->Manager() : nullptr)
        return manager->DeltaTime();
    return Torvane::TimeHelper::CappedUnscaledDeltaTime();
}

glm::vec2 UiIdleRandomRewardAdvertPopulator::StartCorner() const {
    const glm::vec2 pointer = Engine::Input::Current().State().PointerPosition();
    const Engine::RectTransform* parent = ParentRect();
    if (!parent)
        return pointer + Normalised(pointer) * scale * inset;
    const std::array<glm::vec2, 4> corners = Extensions::GetScreenCorners(*parent, canvas.Get());
    const glm::vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    glm::vec2 farthest = corners[0];
    for (const glm::vec2 corner : corners)
        if (glm::length(corner - pointer) > glm::length(farthest - pointer))
            farthest = corner;
    // Pushed outward along the line from the centre. In a 1000 by 600 parent with an inset of 0.1
    // the corner moves 60 units, so `scale` must be set before this is called.
    return farthest + Normalised(farthest - centre) * scale * inset;
}

void UiIdleRandomRewardAdvertPopulator::GenerateRandomPoints(const Engine::Rect& r, int count,
                                                             glm::vec2 previous) {
    Engine::Random& random = Engine::Application::Current().GetRandom();
    const float margin = inset * scale;
    pointList.assign(static_cast<std::size_t>(std::max(count, 0)), glm::vec2(0));
    // Counted over all points together. Once 100 draws are used up, each remaining point takes its
    // first draw however close it lies, so the loop ends even in a rectangle that is too tight.
    int draws = 0;
    for (glm::vec2& point : pointList) {
        do {
            point = {random.Range(r.x + margin, r.x + r.width - margin),
                     random.Range(r.y + margin, r.y + r.height - margin)};
            ++draws;
        } while (glm::length(point - previous) < scale * 0.5f && draws < 100);
        previous = point;
    }
}

void UiIdleRandomRewardAdvertPopulator::Trigger() {
    const Engine::RectTransform* parent = ParentRect();
    const Engine::Rect r = parent ? Extensions::GetScreenRectangle(*parent, canvas.Get()) : Engine::Rect{};
    // Kept at one or more because Refresh divides by it.
    scale = std::max(std::min(r.width, r.height), 1.0f);
    const glm::vec2 start = StartCorner();
    PlaceAt(start);
    GenerateRandomPoints(r, PointCount, start);
    targetPoint = 0;
    const glm::vec2 toCentre = Normalised(r.Centre() - start);
    heading = toCentre == glm::vec2(0) ? glm::vec2(1, 0) : toCentre;
    waitTimer = 0;
}

void UiIdleRandomRewardAdvertPopulator::Refresh() {
    if (pointList.empty())
        return;
    const float delta = DeltaTime();
    const glm::vec2 d = pointList[targetPoint] - ScreenPosition();
    const float distance = glm::length(d);
    // Arrival means within a hundredth of the scale, 6 units for a scale of 600. The timer set
    // here makes the next test return, so the old distance is not used for steering.
    if (distance / scale < 0.01f) {
        waitTimer = Engine::Application::Current().GetRandom().Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % pointList.size();
    }
    if (waitTimer > 0) {
        waitTimer -= delta;
        return;
    }
    // Brakes when stopping would take longer than arriving. At speed 0.6 and deceleration 0.3
    // stopping takes 2 seconds: 0.9 away it arrives in 1.5 and brakes, 1.5 away it needs 2.5 and
    // speeds up. The minimum speed then keeps it from halting short of the target.
    const float timeToStop = speed / deceleration;
    const float timeToArrive = speed > 0 ? (distance / scale) / speed : INFINITY;
    speed += timeToStop > timeToArrive ? -deceleration * delta : acceleration * delta;
    speed = std::clamp(speed, minimumSpeed, maximumSpeed);
    PlaceAt(ScreenPosition() + heading * scale * speed * delta);
    // The share turned depends on the time passed, not on the number of frames. With smoothing 0.2
    // one second closes 80% of the gap, and two half seconds leave 0.447 * 0.447, the same 20%.
    const float turn = std::clamp(1 - std::pow(headingSmoothing, delta), 0.0f, 1.0f);
    const glm::vec2 turned = Normalised(heading + (Normalised(d) - heading) * turn);
    // A target straight behind can cancel the heading out to zero; the old heading is then kept so
    // that the element goes on moving.
    if (turned != glm::vec2(0))
        heading = turned;
}

void UiIdleRandomRewardAdvertPopulator::Hide() {
    if (!GetSceneObject().ActiveInHierarchy())
        return; // out of sight already
    // The corner is chosen anew from the present pointer position, so it may differ from the one
    // it entered by.
    pointList = {StartCorner()};
    targetPoint = 0;
    if (hideRoutine)
        StopRoutine(*hideRoutine);
    hideRoutine = StartRoutine(RunHide(Engine::Ref<UiIdleRandomRewardAdvertPopulator>(this)));
}

Engine::Routine
UiIdleRandomRewardAdvertPopulator::RunHide(Engine::Ref<UiIdleRandomRewardAdvertPopulator> self) {
    if (UiIdleRandomRewardAdvertPopulator* live = self.Get())
        live->waitTimer = 0;
    // Arriving at the corner sets a rest: then the element is out of sight.
    while (self && self->waitTimer <= FLT_EPSILON)
        co_await Engine::NextFrame();
    if (UiIdleRandomRewardAdvertPopulator* live = self.Get()) {
        // Cleared before switching off, so that the next Show enables the element instead of
        // trying to stop a finished routine.
        live->hideRoutine.reset();
        live->GetSceneObject().SetActive(false);
    }
}

void UiIdleRandomRewardAdvertPopulator::Show() {
    if (hideRoutine) {
        StopRoutine(*hideRoutine);
        hideRoutine.reset();
        Trigger();
    } else {
        GetSceneObject().SetActive(true);
    }
}

// The selector.

void UiSelectorPopulatorRandomAdvert::Describe(Engine::TypeBuilder<UiSelectorPopulatorRandomAdvert>& type) {
    type.Field("onState", &UiSelectorPopulatorRandomAdvert::onState)
        .Field("randomAdvert", &UiSelectorPopulatorRandomAdvert::randomAdvert);
}

bool UiSelectorPopulatorRandomAdvert::Setup() { return UiSelectorPopulator::Setup() && Target(randomAdvert); }

// Acts only when the state changes. `previousState` starts empty, so the first refresh always
// shows or hides the button.
void UiSelectorPopulatorRandomAdvert::Refresh() {
    const std::string& state = StateString();
    if (previousState && *previousState == state)
        return;
    if (UiIdleRandomRewardAdvertPopulator* advert = randomAdvert.Get()) {
        if (state == onState)
            advert->Show();
        else
            advert->Hide();
    }
    previousState = state;
}

} // namespace Template
