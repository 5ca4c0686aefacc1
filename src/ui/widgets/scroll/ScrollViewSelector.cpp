/*
 * Glides a scroll view to a locator looked up by id. OnCreated indexes the selector's own locators
 * and registers for updates, and the first update only marks the selector ready. After that,
 * Select stores the locator it found and registers again, and OnUpdate moves the view one step a
 * frame. The locator's position is read anew at each step, so a moving target is followed. A drag
 * ends the glide as cancelled, arrival as finished.
 */
#include "ui/widgets/scroll/ScrollViewSelector.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::Ui::ScrollViewLocator)
VANTREL_REGISTER(Torvane::Ui::ScrollViewSelector)

namespace Torvane::Ui {

void ScrollViewLocator::Describe(Engine::TypeBuilder<ScrollViewLocator>& type) {
    type.Field("locatorId", &ScrollViewLocator::locatorId)
        .Field("overridePivot", &ScrollViewLocator::overridePivot)
        .Field("pivot", &ScrollViewLocator::pivot);
}

glm::vec2 ScrollViewLocator::Position() const {
    const auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect)
        return glm::vec2(GetTransform().LocalPosition());
    glm::vec2 position = rect->AnchoredPosition();
    if (overridePivot) {
        const Engine::Rect area = rect->GetRect();
        // Anchored at x 100 with area.Min() -100 and width 200, pivot 0 gives 0 and pivot 1 gives
        // 200.
        position += area.Min() + area.Size() * pivot;
    }
    return position;
}

bool ScrollViewLocator::Active() const { return Enabled() && GetSceneObject().ActiveInHierarchy(); }

void ScrollViewSelector::Describe(Engine::TypeBuilder<ScrollViewSelector>& type) {
    type.Field("scrollRect", &ScrollViewSelector::scrollRect)
        .Field("content", &ScrollViewSelector::content)
        .Field("locatorList", &ScrollViewSelector::locatorList)
        .Field("locatorContainerList", &ScrollViewSelector::locatorContainerList)
        .Field("smoothing", &ScrollViewSelector::smoothing);
}

void ScrollViewSelector::OnCreated() {
    EngineBehaviour::OnCreated();
    locatorMap.clear();
    locatorMap.reserve(locatorList.size());
    // Ids are read once here, so a locator renamed later is still found under its old id.
    for (const Engine::Ref<ScrollViewLocator>& locator : locatorList)
        if (!locatorMap.emplace(locator->Id(), locator).second)
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                            locator->Id());
    RegisterForUpdate(UpdateType::Update);
}

// The flag tells a locator that never was a component from one whose component has died, as
// `owner` is empty in both cases.
ScrollViewSelector::Found ScrollViewSelector::Hold(IUiLocator* locator) {
    auto* component = dynamic_cast<Engine::Component*>(locator);
    return {locator, Engine::Ref<Engine::Component>(component), component != nullptr};
}

ScrollViewSelector::Found ScrollViewSelector::Find(const std::string& id) const {
    // An own locator that has been destroyed does not end the search: the containers may still
    // know the id.
    if (auto own = locatorMap.find(id); own != locatorMap.end() && own->second)
        return Hold(own->second.Get());
    for (const Engine::Ref<Engine::Component>& holder : locatorContainerList) {
        auto* container = dynamic_cast<IUiLocatorContainer*>(holder.Get());
        if (!container)
            continue;
        const auto locators = container->GetLocators();
        if (auto found = locators.find(id); found != locators.end() && found->second)
            return Hold(found->second);
    }
    return {};
}

bool ScrollViewSelector::Select(const std::string& id) {
    if (!ready)
        return false;
    Found found = Find(id);
    if (!found.locator)
        return true;
    currentLocator = std::move(found);
    // During a glide only the target is swapped; the flags were cleared when that glide began.
    if (!IsRegisteredForUpdate(UpdateType::Update)) {
        cancelled = false;
        finished = false;
        RegisterForUpdate(UpdateType::Update);
    }
    return true;
}

UpdateState ScrollViewSelector::OnUpdate() {
    if (!ready) {
        ready = true;
        return UpdateState::Finished;
    }
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    // Staying registered lets the glide begin once the locator turns active. The drag check above
    // still cancels the wait.
    if (!currentLocator.Alive() || !currentLocator.locator->Active())
        return UpdateState::Updating; // waits for the locator to show
    return Glide();
}

UpdateState ScrollViewSelector::Glide() {
    const glm::vec2 place = currentLocator.locator->Position();
    const glm::vec2 view = scrollRect->Viewport()->GetRect().Size();
    const Engine::Rect area = content->GetRect();
    const float eps = std::max(std::pow(1 / area.height, 2.0f), PositionDifferenceEpsilon);
    const glm::vec2 target = NormalisedIn(place - view, area.Min(), area.Size() - view);
    const glm::vec2 now = scrollRect->NormalizedPosition();
    const float dt = static_cast<float>(App().GetTime().deltaTime);
    // With smoothing 0, any positive dt gives a share of 1 and arrival in one step. When dt is 0,
    // pow(0, 0) is 1, so the share is 0 and the view stays put.
    const float share = Engine::Mathf::Clamp01(1 - std::pow(smoothing, dt));
    const glm::vec2 moved = now + share * (target - now);
    // Written before the test, so the glide ends within the tolerance of the target, not always
    // exactly on it.
    scrollRect->SetNormalizedPosition(moved);
    const glm::vec2 left = moved - target;
    if (left.x * left.x + left.y * left.y > eps)
        return UpdateState::Updating;
    finished = true;
    return UpdateState::Finished;
}

} // namespace Torvane::Ui
