/*
 * Checks a tab view loaded from written panel text: draw order, sliding, selection by index or
 * tap, badges, and the minimised position. The fixture builds one view with a background and four
 * tabs, and keeps both the view and the data node that a populator links to it. Tests act on
 * either end and then run frames, because values set on the node reach the view only when frames
 * run, and slides need time to finish. The last test uses a smaller screen of its own, with a
 * badge and its populator.
 */
#include "template/tabs/TabView.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "template/ScreenFixture.h"

namespace TemplateTest {
namespace {

using Template::Badge;
using Template::TabView;
using Template::UiDataStorageNodeTabView;

// Returns the panel text for one tab, indented to fit under the children of View. The x position
// is text because it is pasted straight in: TabObject(2, "200") gives Tab2 at [200, 0] with a
// Badge child of its own.
std::string TabObject(int index, const std::string& x) {
    return "      - name: Tab" + std::to_string(index) +
           "\n        components:\n"
           "          RectTransform: { anchoredPosition: [" +
           x +
           ", 0], sizeDelta: [100, 60] }\n"
           "          Button: {}\n"
           "        children:\n"
           "          - name: Badge\n"
           "            components:\n"
           "              RectTransform: { sizeDelta: [30, 30] }\n"
           "              TextLabel: {}\n"
           "              Badge: {}\n";
}

/// A view of four tabs, 100 apart, over a background that comes first.
class TabViewTest : public ScreenFixture {
protected:
    TabViewTest() {
        Write("panels/tabs.yaml",
              "nodes:\n"
              "  Tabs: { class: UiDataStorageNodeTabView }\n"
              "objects:\n"
              "  - name: View\n"
              "    components:\n"
              "      RectTransform: { anchoredPosition: [0, 200], sizeDelta: [400, 100] }\n"
              "      TabView: { background: Background, tabs: [Tab0, Tab1, Tab2, Tab3], inactiveOffet: [0, "
              "-40], "
              "minimisedOffset: [0, -300] }\n"
              "      UiTabViewPopulator: { tabViewData: Tabs, id: main }\n"
              "    children:\n"
              "      - name: Background\n"
              "        components:\n"
              "          RectTransform: { sizeDelta: [400, 100] }\n" +
                  TabObject(0, "0") + TabObject(1, "100") + TabObject(2, "200") + TabObject(3, "300"));
        // The panel file has to be written before the manager starts and the scene is loaded.
        // Recorded errors are reported first, so that a failed load shows its cause before the
        // exception ends the test.
        Torvane::Ui::UiManager& manager = StartManager();
        panel = LoadPanel(manager, "uiscene_tabs");
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << error.where << ": " << error.message;
        // An ASSERT macro returns from its function and cannot be used in a constructor, so a
        // throw stops the set-up before the null panel is dereferenced.
        if (!panel)
            throw std::runtime_error("the tab screen did not load");
        node = panel->FindDataStorageNode<UiDataStorageNodeTabView>("Tabs");
        Frame();
        view = panel->Scene().RootSceneObjectList().front()->GetComponentInChildren<TabView>();
        // Subscribed after the first frame, so changes made while the panel was loading are not in
        // the list.
        view->CurrentHasChanged.Subscribe(lifetime.Token(), [this](int value) { changes.push_back(value); });
    }
    // Steps whole frames of a sixtieth of a second: 0.3 seconds takes 18 of them, or 19 if the
    // summed fractions round low.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
    [[nodiscard]] glm::vec2 At(int tab) const {
        return view->TabList()[tab]->RectTransform->AnchoredPosition();
    }
    [[nodiscard]] Badge& BadgeOf(int tab) const { return *view->TabList()[tab]->Badge; }

    std::shared_ptr<Torvane::Ui::UiManager::Panel> panel;
    UiDataStorageNodeTabView* node = nullptr;
    TabView* view = nullptr;
    std::vector<int> changes;
    Engine::Lifetime lifetime;
};

TEST_F(TabViewTest, TheCurrentTabComesOverTheBackgroundAndTheOthersSlideAside) {
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Count(), 4);
    EXPECT_EQ(view->Current(), -1) << "the background comes first: no tab is active";
    view->SetCurrent(1);
    // The slide has to be over before positions are compared exactly. Inactive tabs then rest at
    // their own place plus the inactive offset, so Tab3 goes from (300, 0) to (300, -40), while
    // the current tab stays at (100, 0).
    RunFor(0.3);
    const auto& children = view->GetSceneObject().GetTransform().Children();
    EXPECT_EQ(children.back(), view->TabList()[1]->RectTransform.Get()) << "the current tab is drawn last";
    EXPECT_EQ(children[children.size() - 2], view->background.Get()) << "over the background, over the rest";
    EXPECT_EQ(At(1), glm::vec2(100, 0));
    EXPECT_EQ(At(0), glm::vec2(0, -40));
    EXPECT_EQ(At(3), glm::vec2(300, -40));

    // Out of range selects none, once.
    changes.clear();
    // Valid indices are 0 to 3, so 4 becomes -1 and raises one change from tab 1. -5 also becomes
    // -1, which is already current, so nothing more is raised.
    view->SetCurrent(4);
    view->SetCurrent(-5);
    EXPECT_EQ(changes, std::vector<int>{-1});
    // The list was bound by reference, so it shows the new order: with no tab selected the
    // background is back at the front, behind the tabs.
    EXPECT_EQ(children.front(), view->background.Get());

    // A tap on a tab makes it current and reaches the node.
    view->TabList()[2]->Button->onClick.Invoke();
    EXPECT_EQ(view->Current(), 2);
    // The node files its state by the populator's id, hence "main" from the panel text.
    EXPECT_EQ(node->FirstInstance().first, "main");
    EXPECT_EQ(node->FirstInstanceCurrent(), 2);
}

TEST_F(TabViewTest, TheNodeChoosesTabsTheirNumberAndTheirBadges) {
    node->current.SetValue(3);
    node->count.SetValue(2);
    node->SetBadgeCount(0, 5);
    // One frame lets the populator carry the three node values to the view. Lowering the count to
    // 2 switches Tab2 off but does not pull the selection back: the current index stays 3.
    Frame();
    EXPECT_EQ(view->Current(), 3);
    EXPECT_EQ(view->EnabledCount(), 2);
    EXPECT_FALSE(view->TabList()[2]->RectTransform->GetSceneObject().ActiveSelf());
    EXPECT_EQ(BadgeOf(0).Count(), 5);
    EXPECT_TRUE(BadgeOf(0).GetSceneObject().ActiveSelf());
    EXPECT_EQ(BadgeOf(0).GetSceneObject().GetComponent<Engine::TextLabel>()->Text(), "5");
    EXPECT_EQ(BadgeOf(1).Count(), 0) << "a tab without a stored count shows none";
    EXPECT_FALSE(BadgeOf(1).GetSceneObject().ActiveSelf());
    // Calls made on the badge itself change its text at once, with no frame in between.
    BadgeOf(1).Increment();
    EXPECT_EQ(BadgeOf(1).GetSceneObject().GetComponent<Engine::TextLabel>()->Text(), "1");
    BadgeOf(1).SetCount(-2);
    EXPECT_TRUE(BadgeOf(1).GetSceneObject().ActiveSelf()) << "negative counts show";
}

TEST_F(TabViewTest, RestoringSlidesBackFromTheMinimisedEnd) {
    // Reads the position afresh on each call, as the view moves between the checks.
    const auto position = [&] {
        return static_cast<Engine::RectTransform&>(view->GetSceneObject().GetTransform()).AnchoredPosition();
    };
    // The populator drives the view from its node.
    node->minimised.SetValue(true);
    Frame();
    Frame();
    // The view rests at y 200 and the minimised offset is -300, so the far end is -100. Two frames
    // leave it between the two.
    const float partWay = position().y;
    EXPECT_LT(partWay, 200.0f);
    EXPECT_GT(partWay, -100.0f) << "only part of the way down";
    node->minimised.SetValue(false);
    // The view jumps to the -100 end and climbs from there, so after one frame it is still lower
    // than where the interrupted slide had left it.
    Frame();
    EXPECT_LT(position().y, partWay)
        << "the way back starts from the minimised end, not from where it stopped";
    RunFor(0.3);
    EXPECT_EQ(position(), glm::vec2(0, 200));
    node->minimised.SetValue(true);
    RunFor(0.3);
    EXPECT_EQ(position(), glm::vec2(0, -100));
}

TEST_F(ScreenFixture, ABadgeNodeShowsItsCountOnTheBadgeAndHidesItAtNought) {
    Write("panels/badge.yaml", R"(nodes:
  Waiting: UiDataStorageNodeBadge
objects:
  - name: Mail
    components:
      RectTransform: { sizeDelta: [120, 120] }
      UiBadgePopulator: { badgeData: Waiting, badge: Badge }
    children:
      - name: Badge
        components:
          RectTransform: { sizeDelta: [64, 64] }
          TextLabel: {}
          Badge: {}
)");
    Torvane::Ui::UiManager& manager = StartManager();
    const auto panel = LoadPanel(manager, "uiscene_badge");
    ASSERT_TRUE(panel);
    auto& waiting = *panel->FindDataStorageNode<Template::UiDataStorageNodeBadge>("Waiting");
    Badge& badge = *panel->Scene().RootSceneObjectList().front()->GetComponentInChildren<Badge>(true);
    waiting.count.SetValue(4);
    Frame();
    EXPECT_EQ(badge.Count(), 4);
    EXPECT_TRUE(badge.GetSceneObject().ActiveSelf());
    EXPECT_EQ(badge.GetSceneObject().GetComponent<Engine::TextLabel>()->Text(), "4");
    waiting.count.SetValue(0);
    Frame();
    EXPECT_FALSE(badge.GetSceneObject().ActiveSelf());
    // The populator is on Mail, the parent, so it keeps running while the Badge object is inactive
    // and can deliver the new count.
    waiting.count.SetValue(1);
    Frame();
    EXPECT_TRUE(badge.GetSceneObject().ActiveSelf()) << "a populator beside the badge shows it again";
}

} // namespace
} // namespace TemplateTest
