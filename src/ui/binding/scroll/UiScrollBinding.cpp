/*
 * Links scroll views, page-snapping views and page priorities to their nodes. The populators write
 * most settings on Refresh, while a new scroll position or target page in a node goes straight to
 * the view through a subscription. In the other direction, a started scroll or a drag over the
 * limit is only noted when its event arrives and is passed to the node on the next Refresh. The
 * page snap node keeps one entry per identifier and tells its listeners what differs when a
 * populator registers its state again.
 */
#include "ui/binding/scroll/UiScrollBinding.h"

#include "engine/types/Register.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeScrollView)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeScrollViewPageSnap)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeScrollViewPagePriority)
VANTREL_REGISTER(Torvane::Ui::UiScrollViewPopulator)
VANTREL_REGISTER(Torvane::Ui::UiScrollViewPageSnapPopulator)
VANTREL_REGISTER(Torvane::Ui::UiScrollViewPagePriorityPopulator)

namespace Torvane::Ui {

void UiDataStorageNodeScrollView::Describe(Engine::TypeBuilder<UiDataStorageNodeScrollView>& type) {
    using N = UiDataStorageNodeScrollView;
    type.Field("resetNormalizedPosition", &N::resetNormalizedPosition)
        .Field("normalizedVerticalPosition", &N::normalizedVerticalPosition)
        .Field("interactable", &N::interactable)
        .Field("horizontal", &N::horizontal)
        .Field("vertical", &N::vertical);
}

void UiDataStorageNodeScrollViewPageSnap::Describe(
    Engine::TypeBuilder<UiDataStorageNodeScrollViewPageSnap>& type) {
    type.Field("interactable", &UiDataStorageNodeScrollViewPageSnap::interactable)
        .Field("targetPage", &UiDataStorageNodeScrollViewPageSnap::targetPage);
}

// Meant to be called again and again with the present state: it adds an unknown identifier, then
// compares page, page count and priority page in that order and raises events just for those that
// differ. If the page goes from 0 to 2 and the rest stays, only the two page events are raised. An
// empty identifier is ignored.
void UiDataStorageNodeScrollViewPageSnap::RegisterInstance(const std::string& identifier, int page,
                                                           int pageCount, int priorityPage) {
    if (identifier.empty())
        return;
    auto found = std::find_if(instanceMap.begin(), instanceMap.end(),
                              [&](const auto& entry) { return entry.first == identifier; });
    if (found == instanceMap.end()) {
        // The entry is added with default values before the events, so a handler of the
        // registration finds it but not yet its page or counts.
        instanceMap.emplace_back(identifier, Instance{});
        found = std::prev(instanceMap.end());
        instanceRegistered.Invoke(identifier);
        InstanceHasRegistered.Invoke(identifier);
    }
    // Handlers may register further instances; find this one again after each event.
    auto instance = [&]() -> Instance& {
        return std::find_if(instanceMap.begin(), instanceMap.end(),
                            [&](const auto& entry) { return entry.first == identifier; })
            ->second;
    };
    if (instance().page != page) {
        // Stored before the events, so that a handler that reads the node sees the new page.
        instance().page = page;
        instancePageChanged.Invoke(identifier);
        InstancePageHasChanged.Invoke(identifier, instance());
    }
    if (instance().pageCount != pageCount) {
        instance().pageCount = pageCount;
        InstancePageCountHasChanged.Invoke(identifier, instance());
    }
    if (instance().priorityPage != priorityPage) {
        instance().priorityPage = priorityPage;
        InstancePriorityPageHasChanged.Invoke(identifier, instance());
    }
}

// Raises no event. The other entries keep their order, and the same identifier registered later
// counts as new and is announced again.
void UiDataStorageNodeScrollViewPageSnap::UnregisterInstance(const std::string& identifier) {
    if (identifier.empty())
        return;
    std::erase_if(instanceMap, [&](const auto& entry) { return entry.first == identifier; });
}

// Passes the drag on without looking the identifier up, so it does not depend on a registered
// instance.
void UiDataStorageNodeScrollViewPageSnap::DraggedOverLimit(const std::string& identifier, glm::vec2 overshoot,
                                                           bool held) {
    instanceDraggedOverLimit.Invoke(identifier, overshoot, held);
    InstanceHasDraggedOverLimit.Invoke(identifier, overshoot, held);
}

// The first entry is the one registered earliest among those still present. The pointer leads into
// the node's own list, so do not keep it across a call that adds or removes instances.
const UiDataStorageNodeScrollViewPageSnap::Instance*
UiDataStorageNodeScrollViewPageSnap::FirstInstance() const {
    return instanceMap.empty() ? nullptr : &instanceMap.front().second;
}

const UiDataStorageNodeScrollViewPageSnap::Instance& UiDataStorageNodeScrollViewPageSnap::Required() const {
    if (instanceMap.empty())
        throw Engine::InvalidOperationError("The page snap has no instance");
    return instanceMap.front().second;
}

void UiDataStorageNodeScrollViewPagePriority::Describe(
    Engine::TypeBuilder<UiDataStorageNodeScrollViewPagePriority>& type) {
    type.Field("priority", &UiDataStorageNodeScrollViewPagePriority::priority)
        .Field("modifier", &UiDataStorageNodeScrollViewPagePriority::modifier);
}

void UiScrollViewPopulator::Describe(Engine::TypeBuilder<UiScrollViewPopulator>& type) {
    type.Field("scrollRect", &UiScrollViewPopulator::scrollRect)
        .Field("scrollViewData", &UiScrollViewPopulator::scrollViewData);
}

bool UiScrollViewPopulator::Setup() {
    if (!Target(scrollRect) || !scrollViewData)
        return false;
    ScrollRect& view = *scrollRect;
    UiDataStorageNodeScrollView& node = *scrollViewData;
    // Only sets a flag; Refresh tells the node, so several starts between two refreshes are
    // reported once.
    startedSubscription = view.startedScrolling.Subscribe(Token(), [this] { hasStartedScrolling = true; });
    interactable = std::make_unique<BooleanValue>(&node.interactable, &node, view.Interactable());
    horizontal = std::make_unique<BooleanValue>(&node.horizontal, &node, view.Horizontal());
    vertical = std::make_unique<BooleanValue>(&node.vertical, &node, view.Vertical());
    normalizedVerticalPosition = std::make_unique<FloatValue>(&node.normalizedVerticalPosition, &node,
                                                              view.VerticalNormalizedPosition());
    // The position is written when the node's value changes and not on every refresh, which would
    // hold the view in place against the player's scrolling.
    positionSubscription = node.normalizedVerticalPosition.onChanged.Subscribe(
        Token(), [this](const float&, const float& value) {
            if (ScrollRect* target = scrollRect.Get())
                target->SetVerticalNormalizedPosition(value);
        });
    return true;
}

void UiScrollViewPopulator::Refresh() {
    ScrollRect* view = scrollRect.Get();
    UiDataStorageNodeScrollView* node = scrollViewData.Get();
    if (!view || !node)
        return;
    view->SetInteractable(interactable->Value());
    view->SetHorizontal(horizontal->Value());
    view->SetVertical(vertical->Value());
    // The flag is cleared before the node is told, so a scroll that starts during the call is kept
    // for the next refresh.
    if (std::exchange(hasStartedScrolling, false))
        node->OnStartedScrolling();
    // Comes last and is repeated on every refresh for as long as the node asks for it; the request
    // is not cleared here.
    if (node->resetNormalizedPosition)
        view->SetNormalizedPosition({0, 0});
}

// The handlers capture this populator, so they must be gone before it is. View and node are tested
// separately because either may have gone first.
void UiScrollViewPopulator::Shutdown() {
    if (ScrollRect* view = scrollRect.Get())
        view->startedScrolling.Unsubscribe(startedSubscription);
    if (UiDataStorageNodeScrollView* node = scrollViewData.Get())
        node->normalizedVerticalPosition.onChanged.Unsubscribe(positionSubscription);
}

void UiScrollViewPageSnapPopulator::Describe(Engine::TypeBuilder<UiScrollViewPageSnapPopulator>& type) {
    type.Field("scrollViewPageSnapData", &UiScrollViewPageSnapPopulator::scrollViewPageSnapData)
        .Field("scrollViewPageSnap", &UiScrollViewPageSnapPopulator::scrollViewPageSnap)
        .Field("id", &UiScrollViewPageSnapPopulator::id)
        .Field("scrollLimitVelocity", &UiScrollViewPageSnapPopulator::scrollLimitVelocity);
}

bool UiScrollViewPageSnapPopulator::Setup() {
    if (!scrollViewPageSnapData || !Target(scrollViewPageSnap))
        return false;
    UiDataStorageNodeScrollViewPageSnap& node = *scrollViewPageSnapData;
    interactable =
        std::make_unique<BooleanValue>(&node.interactable, &node, scrollViewPageSnap->Interactable());
    targetPage = std::make_unique<IntegerValue>(&node.targetPage, &node, scrollViewPageSnap->ActivePage());
    // Later page requests reach the snap through this handler, since Refresh writes the target
    // page only once.
    targetSubscription = node.targetPage.onAssigned.Subscribe(Token(), [this](const int&, const int& page) {
        if (ScrollViewPageSnap* snap = scrollViewPageSnap.Get())
            snap->SetActivePage(page);
    });
    limitSubscription = scrollViewPageSnap->draggingOverLimit.Subscribe(
        Token(), [this](glm::vec2 overshoot, glm::vec2 velocity, bool held) {
            OnDraggingOverLimit(overshoot, velocity, held);
        });
    return true;
}

// An axis counts when its speed is above the limit and runs against the overshoot; 0 has a
// positive sign. With a limit of 100, a velocity of -300 and an overshoot of 20 count, while a
// velocity of 300 or of exactly -100 does not. One axis is enough. A call that does not qualify
// drops a drag noted earlier, so the last call before a refresh decides.
void UiScrollViewPageSnapPopulator::OnDraggingOverLimit(glm::vec2 overshoot, glm::vec2 velocity, bool held) {
    const auto sign = [](float value) { return value < 0 ? -1 : 1; };
    const bool overX = std::abs(velocity.x) > scrollLimitVelocity.x && sign(velocity.x) != sign(overshoot.x);
    const bool overY = std::abs(velocity.y) > scrollLimitVelocity.y && sign(velocity.y) != sign(overshoot.y);
    if (overX || overY)
        draggedOverLimit.emplace(overshoot, glm::vec3(velocity, 0), held);
    else
        draggedOverLimit.reset();
}

void UiScrollViewPageSnapPopulator::Refresh() {
    ScrollViewPageSnap* snap = scrollViewPageSnap.Get();
    UiDataStorageNodeScrollViewPageSnap* node = scrollViewPageSnapData.Get();
    if (!snap || !node)
        return;
    snap->SetInteractable(interactable->Value());
    // Until there are pages, neither the start page is set nor the instance registered.
    if (snap->PageCount() > 0) {
        // Done once, on the first refresh with pages, so that later refreshes do not pull the
        // player back from the page they moved to. It goes before the registration, which reports
        // the active page.
        if (!std::exchange(activePageSet, true))
            snap->SetActivePage(targetPage->Value());
        node->RegisterInstance(id, snap->ActivePage(), snap->PageCount(), snap->PriorityPage());
    }
    // Stands outside the page test, and clearing it afterwards makes one noted drag reach the node
    // once.
    if (draggedOverLimit) {
        node->DraggedOverLimit(id, draggedOverLimit->Limit, draggedOverLimit->Held);
        draggedOverLimit.reset();
    }
}

// Takes back both handlers, which capture this populator; a node or snap that is already gone is
// skipped.
void UiScrollViewPageSnapPopulator::Shutdown() {
    if (UiDataStorageNodeScrollViewPageSnap* node = scrollViewPageSnapData.Get())
        node->targetPage.onAssigned.Unsubscribe(targetSubscription);
    if (ScrollViewPageSnap* snap = scrollViewPageSnap.Get())
        snap->draggingOverLimit.Unsubscribe(limitSubscription);
}

void UiScrollViewPagePriorityPopulator::Describe(
    Engine::TypeBuilder<UiScrollViewPagePriorityPopulator>& type) {
    type.Field("scrollViewPagePagePriorityData",
               &UiScrollViewPagePriorityPopulator::scrollViewPagePagePriorityData)
        .Field("scrollViewPagePriority", &UiScrollViewPagePriorityPopulator::scrollViewPagePriority);
}

bool UiScrollViewPagePriorityPopulator::Setup() {
    if (!scrollViewPagePagePriorityData || !Target(scrollViewPagePriority))
        return false;
    UiDataStorageNodeScrollViewPagePriority& node = *scrollViewPagePagePriorityData;
    // The component's own priority is read once as the default, before Refresh overwrites that
    // field.
    priority = std::make_unique<IntegerValue>(&node.priority, &node, scrollViewPagePriority->priority);
    modifier = std::make_unique<IntegerValue>(&node.modifier, &node, 0);
    return true;
}

void UiScrollViewPagePriorityPopulator::Refresh() {
    // The sum is built from the stored default and not from the field, so it does not grow: an
    // authored 3 with a modifier of 2 gives 5 on every refresh. An unset modifier adds 0.
    if (ScrollViewPagePriority* page = scrollViewPagePriority.Get())
        page->priority = priority->Value() + modifier->Value();
}

} // namespace Torvane::Ui
