/*
 * Declares data nodes for scroll views and the populators that pair each node with its widget.
 * Game code works with the values and events of a node; a populator holds references to both
 * sides, receives its node through Register and answers with it from Node. In the page snap pair,
 * requests go one way through targetPage, and reports come back filed under string ids, so one
 * node can serve several views.
 */
#pragma once

#include "ui/binding/populators/UiPopulator.h"
#include "ui/widgets/scroll/ScrollRect.h"
#include "ui/widgets/scroll/ScrollViewPageSnap.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Torvane::Ui {

/// A scroll view under data control: interaction, axes, the vertical position (0 bottom, 1 top),
/// and a report when the player starts to drag.
class UiDataStorageNodeScrollView : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeScrollView, UiDataStorageNode)
public:
    void OnStartedScrolling() { startedScrolling.Invoke(); }

    Engine::Event<> startedScrolling;
    bool resetNormalizedPosition = false; // authored: pins the view to its bottom-left corner
    // Counts upward from the bottom, so a list that should show its top row needs 1, not 0; 0.25
    // is a quarter of the way up.
    FloatValue normalizedVerticalPosition;
    // These three are value objects rather than plain bools: they can also be unset, which is not
    // the same as false.
    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeScrollView>& type);
};

/// A view that snaps to pages: game code asks for a page, and every bound view reports its page,
/// page count and priority page under its instance id.
class UiDataStorageNodeScrollViewPageSnap : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeScrollViewPageSnap, UiDataStorageNode)
public:
    struct Instance {
        int page = 0;
        int pageCount = 0;
        int priorityPage = 0;
    };

    /// Records what an instance shows, raising an event for each field that changed, in the order
    /// page, page count, priority page; an empty id is ignored.
    void RegisterInstance(const std::string& identifier, int page, int pageCount, int priorityPage);
    void UnregisterInstance(const std::string& identifier);
    void DraggedOverLimit(const std::string& identifier, glm::vec2 overshoot, bool held);
    /// The first instance, or none.
    [[nodiscard]] const Instance* FirstInstance() const;
    /// These three need an instance.
    [[nodiscard]] int FirstInstancePage() const { return Required().page; }
    [[nodiscard]] int FirstInstancePageCount() const { return Required().pageCount; }
    [[nodiscard]] int FirstInstancePriorityPage() const { return Required().priorityPage; }
    // A result of 0 is the case in which the three getters above must not be called.
    [[nodiscard]] int InstanceCount() const { return static_cast<int>(instanceMap.size()); }

    BooleanValue interactable;
    // The request sent to the views. Instance::page is what a view reports back; the two are
    // stored separately, so read the latter to learn what is shown.
    IntegerValue targetPage;
    Engine::Event<const std::string&> instanceRegistered;
    Engine::Event<const std::string&> InstanceHasRegistered;
    // Carries only the id. A handler that needs the numbers as well takes InstancePageHasChanged,
    // which also passes the Instance; both arrive by reference, so copy what must outlast the
    // call.
    Engine::Event<const std::string&> instancePageChanged;
    Engine::Event<const std::string&, const Instance&> InstancePageHasChanged;
    Engine::Event<const std::string&, const Instance&> InstancePageCountHasChanged;
    Engine::Event<const std::string&, const Instance&> InstancePriorityPageHasChanged;
    Engine::Event<const std::string&, glm::vec2, bool> instanceDraggedOverLimit;
    Engine::Event<const std::string&, glm::vec2, bool> InstanceHasDraggedOverLimit;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeScrollViewPageSnap>& type);
    // Serves the three getters above. It returns a reference and so cannot express "no instance";
    // use FirstInstance, which can return null, where the list may be empty.
    [[nodiscard]] const Instance& Required() const;

    // A vector of pairs keeps arrival order, which a sorted map would lose: reports from "b" and
    // then "a" leave "b" first. Growth or removal can move the elements, so don't keep the pointer
    // from FirstInstance across a registration.
    std::vector<std::pair<std::string, Instance>> instanceMap; // in order of first report
};

/// The priority of one page, plus a modifier.
class UiDataStorageNodeScrollViewPagePriority : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeScrollViewPagePriority, UiDataStorageNode)
public:
    IntegerValue priority;
    IntegerValue modifier;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeScrollViewPagePriority>& type);
};

class UiScrollViewPopulator : public UiPopulator {
    VANTREL_TYPE(UiScrollViewPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return scrollViewData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(scrollViewData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiScrollViewPopulator>& type);

    Engine::Ref<ScrollRect> scrollRect;
    Engine::Ref<UiDataStorageNodeScrollView> scrollViewData;
    bool hasStartedScrolling = false;
    // The populator owns these values; they are separate objects from the node's members of the
    // same names, and null until created.
    std::unique_ptr<BooleanValue> interactable, horizontal, vertical;
    std::unique_ptr<FloatValue> normalizedVerticalPosition;
    // Kept because an event ends a subscription by its id; each id is meaningful only to the event
    // that issued it.
    Engine::SubscriptionId startedSubscription = 0;
    Engine::SubscriptionId positionSubscription = 0;
};

class UiScrollViewPageSnapPopulator : public UiPopulator {
    VANTREL_TYPE(UiScrollViewPageSnapPopulator, UiPopulator)
public:
    // Keeps the three facts of one drag together. The constructor takes them all and there is no
    // default one, so a DragLimit is never half filled.
    struct DragLimit {
        DragLimit(glm::vec2 dragLimit, glm::vec3 dragVelocity, bool dragHeld)
            : Limit(dragLimit), Velocity(dragVelocity), Held(dragHeld) {}
        glm::vec2 Limit;
        // Has three components although OnDraggingOverLimit receives two, and glm does not widen a
        // vec2 implicitly, so the third must be given when one is built from the other.
        glm::vec3 Velocity;
        bool Held;
    };

    [[nodiscard]] UiDataStorageNode* Node() const override { return scrollViewPageSnapData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(scrollViewPageSnapData, node); }
    void Refresh() override;
    /// The id this view reports under; empty reports nothing.
    void SetId(std::string value) { id = std::move(value); }

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiScrollViewPageSnapPopulator>& type);
    void OnDraggingOverLimit(glm::vec2 overshoot, glm::vec2 velocity, bool held);

    Engine::Ref<UiDataStorageNodeScrollViewPageSnap> scrollViewPageSnapData;
    Engine::Ref<ScrollViewPageSnap> scrollViewPageSnap;
    std::unique_ptr<BooleanValue> interactable;
    std::unique_ptr<IntegerValue> targetPage;
    bool activePageSet = false;
    // Empty means no drag is recorded, which differs from a DragLimit whose overshoot is zero.
    std::optional<DragLimit> draggedOverLimit;
    // Starts empty, so nothing is reported until SetId is called. Views that share a node need
    // different ids, or their reports fall on the same record.
    std::string id;
    glm::vec2 scrollLimitVelocity{1, 1};
    Engine::SubscriptionId targetSubscription = 0;
    Engine::SubscriptionId limitSubscription = 0;
};

class UiScrollViewPagePriorityPopulator : public UiPopulator {
    VANTREL_TYPE(UiScrollViewPagePriorityPopulator, UiPopulator)
public:
    // Goes with the two observer overrides below, which name the values to observe.
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return scrollViewPagePagePriorityData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(scrollViewPagePagePriorityData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    // Dereferences both pointers, so the values must exist before this runs.
    void RegisterObservers() override {
        RegisterForObservation(*priority);
        RegisterForObservation(*modifier);
    }
    // Mirrors RegisterObservers: a value added there must be added here too, and both must still
    // exist when this runs.
    void UnregisterObservers() override {
        UnregisterForObservation(*priority);
        UnregisterForObservation(*modifier);
    }

private:
    static void Describe(Engine::TypeBuilder<UiScrollViewPagePriorityPopulator>& type);

    Engine::Ref<UiDataStorageNodeScrollViewPagePriority> scrollViewPagePagePriorityData;
    Engine::Ref<ScrollViewPagePriority> scrollViewPagePriority;
    std::unique_ptr<IntegerValue> priority, modifier;
};

} // namespace Torvane::Ui
