/*
 * Drives a row of tabs with sliding positions and number badges, and ties it to data nodes. A
 * button press goes to SetCurrent, which reorders the siblings, starts the slides and raises
 * CurrentHasChanged; the populator passes that on to its node under its id. In the other direction
 * the populator's Refresh reads the node's values and applies them to the view. The badge
 * populator does the same one way, from node to badge.
 */
#include "template/tabs/TabView.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"

#include <algorithm>
#include <string>

VANTREL_REGISTER(Template::Badge)
VANTREL_REGISTER(Template::TabView)
VANTREL_REGISTER(Template::UiDataStorageNodeTabView)
VANTREL_REGISTER(Template::UiTabViewPopulator)
VANTREL_REGISTER(Template::UiDataStorageNodeBadge)
VANTREL_REGISTER(Template::UiBadgePopulator)

namespace Template {

// The badge.

void Badge::Describe(Engine::TypeBuilder<Badge>& type) {
    type.Field("text", &Badge::text).Field("count", &Badge::count);
}

// A count of 0 hides the whole scene object and leaves the old text in place; any other count is
// written before the object is shown. Without a linked text the label on the badge's own object is
// used.
void Badge::Refresh() {
    if (count != 0) {
        Engine::TextLabel* label = text ? text.Get() : GetSceneObject().GetComponent<Engine::TextLabel>();
        if (label)
            label->SetText(std::to_string(count));
        GetSceneObject().SetActive(true);
    } else {
        GetSceneObject().SetActive(false);
    }
}

// One tab.

TabView::Tab::Tab(TabView& owner, Engine::RectTransform& rectTransform)
    : Owner(owner), RectTransform(&rectTransform), Position(rectTransform.AnchoredPosition()) {
    Button = Engine::Ref<Engine::Button>(rectTransform.GetSceneObject().GetComponent<Engine::Button>());
    Badge = Engine::Ref<Template::Badge>(
        rectTransform.GetSceneObject().GetComponentInChildren<Template::Badge>(true));
}

// Starts from the tab's rest position, not from where it stands: an offset of 0 puts it back at
// once, and another offset slides it out from rest. The earlier slide is stopped first, as two
// routines would otherwise write the same position.
void TabView::Tab::Move(glm::vec2 offset) {
    if (moving)
        Owner.StopRoutine(*moving);
    if (Engine::RectTransform* rect = RectTransform.Get())
        rect->SetAnchoredPosition(Position);
    moving = Owner.StartRoutine(Slide(RectTransform, Position, offset, true));
}

// The view.

void TabView::Describe(Engine::TypeBuilder<TabView>& type) {
    type.Field("background", &TabView::background)
        .Field("tabs", &TabView::tabs)
        .Field("inactiveOffet", &TabView::inactiveOffet)
        .Field("minimisedOffset", &TabView::minimisedOffset);
}

Engine::RectTransform& TabView::OwnRectTransform() const {
    return static_cast<Engine::RectTransform&>(GetSceneObject().GetTransform());
}

void TabView::OnCreated() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        Engine::RectTransform* rect = tabs[i].Get();
        if (!rect)
            continue;
        auto& tab = *tabList.emplace_back(std::make_unique<Tab>(*this, *rect));
        if (Engine::Button* button = tab.Button.Get())
            button->onClick.Subscribe(Token(), [this, i] { SetCurrent(static_cast<int>(i)); });
    }
}

void TabView::OnStarted() {
    // The resting place that SetMinimised later slides away from and back to.
    position = OwnRectTransform().AnchoredPosition();
    // Remembers the highest sibling index among background and tabs. MoveToLast uses it as the top
    // place, so siblings that come after the tabs keep their position.
    lastIndex = background ? background->SiblingIndex() : 0;
    for (const auto& tab : tabList)
        if (Engine::RectTransform* rect = tab->RectTransform.Get())
            lastIndex = std::max(lastIndex, rect->SiblingIndex());
    // Takes over the tab that the scene already shows as active, or -1 for none, without sliding
    // anything or raising the event.
    current = -1;
    const Engine::RectTransform* active = ActiveTab();
    for (std::size_t i = 0; active && i < tabList.size(); ++i)
        if (tabList[i]->RectTransform.Get() == active)
            current = static_cast<int>(i);
}

int TabView::EnabledCount() const {
    return static_cast<int>(std::count_if(
        tabs.begin(), tabs.end(), [](const auto& tab) { return tab && tab->GetSceneObject().ActiveSelf(); }));
}

// Shows the leading tabs and hides the rest: a count of 3 with five tabs leaves indices 0 to 2
// active. A count of 0 or less hides them all.
void TabView::SetEnabledCount(int count) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (Engine::RectTransform* rect = tabs[i].Get())
            rect->GetSceneObject().SetActive(static_cast<int>(i) < count);
}

// Reads the active tab from the sibling order that SetCurrent leaves behind. A background in first
// place means that no tab is active; otherwise the tab that comes last among the children is the
// active one.
Engine::RectTransform* TabView::ActiveTab() const {
    const auto& children = OwnRectTransform().Children();
    if (children.empty() || (background && children.front() == background.Get()))
        return nullptr;
    Engine::RectTransform* found = nullptr;
    for (Engine::Transform* child : children)
        for (const auto& tab : tabs)
            if (tab.Get() == child)
                found = tab.Get();
    return found;
}

// Any index out of range becomes -1, meaning no tab. Setting the present value again does nothing,
// which also keeps a listener that writes the same value back from causing a loop.
void TabView::SetCurrent(int value) {
    if (value < 0 || value >= Count())
        value = -1;
    if (value == current)
        return;
    current = value;
    if (current == -1) {
        if (Engine::RectTransform* back = background.Get())
            back->SetAsFirstSibling();
    } else {
        // The background must move before the tab, since both go to lastIndex and the later one
        // ends on top. From background, A, B, C, choosing B gives first A, B, C, background and
        // then A, C, background, B.
        if (Engine::RectTransform* back = background.Get())
            MoveToLast(*back);
        if (Engine::RectTransform* tab = tabs[static_cast<std::size_t>(current)].Get())
            MoveToLast(*tab);
    }
    PositionTabs();
    CurrentHasChanged.Invoke(current);
}

void TabView::PositionTabs() {
    for (std::size_t i = 0; i < tabList.size(); ++i)
        tabList[i]->Move(static_cast<int>(i) == current ? glm::vec2(0) : inactiveOffet);
}

void TabView::SetMinimised(bool value) {
    // The populator's Refresh calls this with the node's value each time, so an unchanged value
    // must not restart the slide.
    if (value == minimised)
        return;
    minimised = value;
    if (minimising)
        StopRoutine(*minimising);
    // The value doubles as the direction: true slides out to minimisedOffset, false slides back to
    // position. A change in the middle of a slide begins at the far end of the new one.
    minimising = StartRoutine(
        Slide(Engine::Ref<Engine::RectTransform>(&OwnRectTransform()), position, minimisedOffset, value));
}

void TabView::SetBadgeCount(int tabIndex, int count) {
    // A tab without a badge is passed over.
    if (Template::Badge* badge = tabList.at(static_cast<std::size_t>(tabIndex))->Badge.Get())
        badge->SetCount(count);
}

void TabView::MoveToLast(Engine::RectTransform& rectTransform) const {
    rectTransform.SetSiblingIndex(lastIndex);
}

Engine::Routine TabView::Slide(Engine::Ref<Engine::RectTransform> target, glm::vec2 from, glm::vec2 offset,
                               bool forward) {
    Engine::Application& app = Engine::Application::Current();
    const double start = app.GetTime().unscaledTime;
    for (;;) {
        const float t = static_cast<float>(app.GetTime().unscaledTime - start);
        const float share = std::clamp(forward ? 4 * t : 1 - 4 * t, 0.0f, 1.0f);
        // Looked up anew in each frame because the target can go away between frames. The position
        // is written before the time test, so the last step is applied as well.
        if (Engine::RectTransform* rect = target.Get())
            rect->SetAnchoredPosition(from + offset * share);
        if (t >= SlideSeconds)
            co_return;
        co_await Engine::NextFrame();
    }
}

// The tab view's node.

void UiDataStorageNodeTabView::Describe(Engine::TypeBuilder<UiDataStorageNodeTabView>& type) {
    type.Field("current", &UiDataStorageNodeTabView::current)
        .Field("count", &UiDataStorageNodeTabView::count)
        .Field("minimised", &UiDataStorageNodeTabView::minimised);
}

// Adds an unknown identifier and then stores its value; an empty identifier is ignored. Events are
// raised for a new entry and for a changed value, so repeating a registration with the same value
// stays silent.
void UiDataStorageNodeTabView::RegisterInstance(const std::string& identifier, int value) {
    if (identifier.empty())
        return;
    auto found = std::find_if(instanceMap.begin(), instanceMap.end(),
                              [&](const auto& each) { return each.first == identifier; });
    if (found == instanceMap.end()) {
        instanceMap.emplace_back(identifier, Instance{});
        found = std::prev(instanceMap.end());
        // Raised before the value is stored, so a listener still finds the default Instance here.
        InstanceHasRegistered.Invoke(identifier);
    }
    if (value != found->second.current) {
        found->second.current = value;
        // The node's own current value follows the instances when trackChanges is set; otherwise
        // the change stays in the instance entry.
        if (trackChanges)
            current.SetValue(value);
        InstanceCurrentHasChanged.Invoke(identifier);
    }
}

void UiDataStorageNodeTabView::UnregisterInstance(const std::string& identifier) {
    if (!identifier.empty())
        std::erase_if(instanceMap, [&](const auto& each) { return each.first == identifier; });
}

int UiDataStorageNodeTabView::GetBadgeCount(int index) const {
    const auto found = badgeCountMap.find(index);
    return found == badgeCountMap.end() ? 0 : found->second;
}

// Entries are appended at the end, so this is the earliest registered instance that has not been
// removed.
const std::pair<std::string, UiDataStorageNodeTabView::Instance>&
UiDataStorageNodeTabView::FirstInstance() const {
    if (instanceMap.empty())
        throw Engine::InvalidOperationError("No tab view has registered with this node");
    return instanceMap.front();
}

// The tab view's populator.

void UiTabViewPopulator::Describe(Engine::TypeBuilder<UiTabViewPopulator>& type) {
    type.Field("tabViewData", &UiTabViewPopulator::tabViewData)
        .Field("tabView", &UiTabViewPopulator::tabView)
        .Field("id", &UiTabViewPopulator::id);
}

void UiTabViewPopulator::Register(Torvane::Ui::UiDataStorageNode& node) {
    RegisterNode(tabViewData, node);
    // The elements point into the node's fields, so a new node needs new ones; their defaults are
    // carried over. Before Setup there is nothing to rebuild, and as MakeValues creates the three
    // together, testing one is enough.
    if (currentElement)
        MakeValues(currentElement->Default(), countElement->Default(), minimisedElement->Default());
}

void UiTabViewPopulator::MakeValues(int currentDefault, int countDefault, bool minimisedDefault) {
    currentElement = std::make_unique<IntegerValue>(&tabViewData->current, tabViewData.Get(), currentDefault);
    countElement = std::make_unique<IntegerValue>(&tabViewData->count, tabViewData.Get(), countDefault);
    minimisedElement =
        std::make_unique<BooleanValue>(&tabViewData->minimised, tabViewData.Get(), minimisedDefault);
}

bool UiTabViewPopulator::Setup() {
    if (!tabViewData || !Target(tabView))
        return false;
    // The view's state at this moment becomes the default of the three values.
    MakeValues(tabView->Current(), tabView->EnabledCount(), tabView->Minimised());
    changedSubscription = tabView->CurrentHasChanged.Subscribe(Token(), [this](int index) {
        if (UiDataStorageNodeTabView* node = tabViewData.Get())
            node->RegisterInstance(id, index);
    });
    return true;
}

void UiTabViewPopulator::Shutdown() {
    // The subscribed callback captures this, so it has to be removed before the populator goes.
    if (TabView* view = tabView.Get())
        view->CurrentHasChanged.Unsubscribe(changedSubscription);
}

void UiTabViewPopulator::Refresh() {
    TabView* view = tabView.Get();
    UiDataStorageNodeTabView* node = tabViewData.Get();
    if (!view || !node || view->Count() == 0)
        return;
    // Compared with the value last taken from the node, not with the tab on display, so a tab
    // chosen by button is not overridden while the node's value stays the same.
    if (currentElement->Value() != currentValue) {
        currentValue = currentElement->Value();
        view->SetCurrent(currentValue);
    }
    if (countElement->Value() != countValue) {
        countValue = countElement->Value();
        view->SetEnabledCount(countValue);
    }
    // Needs no comparison here because SetMinimised ignores an unchanged value itself.
    view->SetMinimised(minimisedElement->Value());
    node->RegisterInstance(id, currentValue);
    for (int i = 0; i < view->Count(); ++i)
        view->SetBadgeCount(i, node->GetBadgeCount(i));
}

// The badge's node and populator.

void UiDataStorageNodeBadge::Describe(Engine::TypeBuilder<UiDataStorageNodeBadge>& type) {
    type.Field("count", &UiDataStorageNodeBadge::count);
}

void UiBadgePopulator::Describe(Engine::TypeBuilder<UiBadgePopulator>& type) {
    type.Field("badgeData", &UiBadgePopulator::badgeData).Field("badge", &UiBadgePopulator::badge);
}

void UiBadgePopulator::Register(Torvane::Ui::UiDataStorageNode& node) {
    RegisterNode(badgeData, node);
    // Follows the tab view populator: after Setup the element is rebuilt on the new node with its
    // old default.
    if (countElement)
        countElement =
            std::make_unique<IntegerValue>(&badgeData->count, badgeData.Get(), countElement->Default());
}

bool UiBadgePopulator::Setup() {
    if (!badgeData || !Target(badge))
        return false;
    // The count already on the badge serves as the default.
    countElement = std::make_unique<IntegerValue>(&badgeData->count, badgeData.Get(), badge->Count());
    return true;
}

// Needs a successful Setup beforehand, as that creates countElement, which is used here without a
// test.
void UiBadgePopulator::Refresh() {
    if (Badge* target = badge.Get())
        target->SetCount(countElement->Value());
}

} // namespace Template
