#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageNode.h"
#include "ui/binding/populators/UiPopulator.h"

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Template {

/// A number on a tab or a button; hidden at 0.
class Badge : public Engine::Component {
    VANTREL_TYPE(Badge, Engine::Component)
public:
    [[nodiscard]] int Count() const { return count; }
    void SetCount(int value) {
        count = value;
        Refresh();
    }
    /// Shows the count (negative ones too), or hides the badge at 0.
    void Refresh();
    void Increment() { SetCount(count + 1); }
    void Reset() { SetCount(0); }

    Engine::Ref<Engine::TextLabel> text; // the text on its own object when not given

private:
    static void Describe(Engine::TypeBuilder<Badge>& type);
    int count = 0;
};

/// A row of tabs over a shared background: the current tab sits at its place over the
/// background, the others slide aside by `inactiveOffet` and lie behind it; the whole view can slide
/// away by `minimisedOffset`. Each slide takes a quarter of a second of unscaled time.
class TabView : public Engine::Component {
    VANTREL_TYPE(TabView, Engine::Component)
public:
    static constexpr float SlideSeconds = 0.25f;

    class Tab {
    public:
        Tab(TabView& owner, Engine::RectTransform& rectTransform);
        /// Jumps home and slides to home + `offset`.
        void Move(glm::vec2 offset);

        TabView& Owner;
        Engine::Ref<Engine::RectTransform> RectTransform;
        Engine::Ref<Engine::Button> Button;
        glm::vec2 Position; // home
        Engine::Ref<Template::Badge> Badge;

    private:
        std::optional<Engine::RoutineHandle> moving;
    };

    [[nodiscard]] int Count() const { return static_cast<int>(tabs.size()); }
    [[nodiscard]] int EnabledCount() const;
    /// Shows the first `count` tabs and hides the rest.
    void SetEnabledCount(int count);
    /// The last child that is a tab, unless the background comes first; null when none.
    [[nodiscard]] Engine::RectTransform* ActiveTab() const;
    [[nodiscard]] int Current() const { return current; }
    /// An index outside the tabs selects none (-1). A change re-orders, slides and is raised.
    void SetCurrent(int value);
    [[nodiscard]] bool Minimised() const { return minimised; }
    void SetMinimised(bool value);
    void PositionTabs();
    /// Sets the badge of a tab that has one.
    void SetBadgeCount(int tabIndex, int count);
    void MoveToLast(Engine::RectTransform& rectTransform) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Tab>>& TabList() const { return tabList; }

    void OnCreated() override;
    void OnStarted() override;

    Engine::Ref<Engine::RectTransform> background;
    std::vector<Engine::Ref<Engine::RectTransform>> tabs;
    glm::vec2 inactiveOffet{0};
    glm::vec2 minimisedOffset{0};
    Engine::Event<int> CurrentHasChanged;

private:
    static void Describe(Engine::TypeBuilder<TabView>& type);
    [[nodiscard]] Engine::RectTransform& OwnRectTransform() const;
    static Engine::Routine Slide(Engine::Ref<Engine::RectTransform> target, glm::vec2 from, glm::vec2 offset,
                                 bool forward);

    glm::vec2 position{0};
    bool minimised = false;
    std::optional<Engine::RoutineHandle> minimising;
    std::size_t lastIndex = 0;
    std::vector<std::unique_ptr<Tab>> tabList;
    int current = -1;
};

/// A tab view in a screen's data: game code sets the current tab, how many tabs show, whether the
/// view is minimised and the badge counts; each on-screen view registers the tab it shows.
class UiDataStorageNodeTabView : public Torvane::Ui::UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeTabView, Torvane::Ui::UiDataStorageNode)
public:
    struct Instance {
        int current = -1;
    };

    /// An empty identifier does nothing. A new one is raised; a changed tab is stored, copied to
    /// `current` while `trackChanges` is on, and raised.
    void RegisterInstance(const std::string& identifier, int value);
    void UnregisterInstance(const std::string& identifier);
    void SetBadgeCount(int index, int badgeCount) { badgeCountMap[index] = badgeCount; }
    /// 0 for a tab without a stored count.
    [[nodiscard]] int GetBadgeCount(int index) const;
    /// The first registered instance; an InvalidOperationError when there is none.
    [[nodiscard]] const std::pair<std::string, Instance>& FirstInstance() const;
    [[nodiscard]] int FirstInstanceCurrent() const { return FirstInstance().second.current; }

    Engine::Event<const std::string&> InstanceHasRegistered;
    Engine::Event<const std::string&> InstanceCurrentHasChanged;
    bool trackChanges = true;
    IntegerValue current;
    IntegerValue count;
    BooleanValue minimised;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTabView>& type);
    std::map<int, int> badgeCountMap;
    std::vector<std::pair<std::string, Instance>> instanceMap;
};

/// Binds a tab-view node to the tab view on its object, both ways: taps on tabs reach the node.
class UiTabViewPopulator : public Torvane::Ui::UiPopulator {
    VANTREL_TYPE(UiTabViewPopulator, Torvane::Ui::UiPopulator)
public:
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* Node() const override { return tabViewData.Get(); }
    void Register(Torvane::Ui::UiDataStorageNode& node) override;
    void Refresh() override;

    std::string id; // this on-screen instance

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiTabViewPopulator>& type);
    void MakeValues(int currentDefault, int countDefault, bool minimisedDefault);

    Engine::Ref<UiDataStorageNodeTabView> tabViewData;
    Engine::Ref<TabView> tabView;
    std::unique_ptr<IntegerValue> currentElement;
    std::unique_ptr<IntegerValue> countElement;
    std::unique_ptr<BooleanValue> minimisedElement;
    int currentValue = -1;
    int countValue = -1;
    Engine::SubscriptionId changedSubscription = 0;
};

class UiDataStorageNodeBadge : public Torvane::Ui::UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeBadge, Torvane::Ui::UiDataStorageNode)
public:
    IntegerValue count;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeBadge>& type);
};

/// Shows its node's count on the badge of its object.
class UiBadgePopulator : public Torvane::Ui::UiPopulator {
    VANTREL_TYPE(UiBadgePopulator, Torvane::Ui::UiPopulator)
public:
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* Node() const override { return badgeData.Get(); }
    void Register(Torvane::Ui::UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiBadgePopulator>& type);

    Engine::Ref<UiDataStorageNodeBadge> badgeData;
    Engine::Ref<Badge> badge;
    std::unique_ptr<IntegerValue> countElement;
};

} // namespace Template
