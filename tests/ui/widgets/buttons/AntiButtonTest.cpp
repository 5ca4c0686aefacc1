/*
 * Exercises two helpers for popups and panels: one reports presses that land outside its own
 * object tree, the other keeps its object inactive while at least one handle is held. The press
 * tests lay out rectangles, run a frame and tap at screen points. The handle test needs no frames,
 * since activity changes within the call.
 */
#include "ui/widgets/buttons/AntiButton.h"

#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/buttons/SceneObjectDisabler.h"

namespace Torvane::Ui {

namespace {

using Outside = Engine::Testing::UiFixture;
using Disabler = Engine::Testing::UiFixture;

} // namespace

TEST_F(Outside, OnlyPressesOutsideTheOwnTreeAreReported) {
    // A popup with a card inside it, and a button elsewhere on the screen.
    Engine::RectTransform& popup = AddRect("Popup", nullptr, {400, 400});
    // The popup itself gets no image, so it has an area but nothing a tap can hit. The last case
    // below relies on this.
    auto& anti = popup.GetSceneObject().AddComponent<AntiButton>();
    Engine::RectTransform& card = AddRect("Card", &popup, {200, 200});
    card.GetSceneObject().AddComponent<Engine::UiImage>();
    Engine::RectTransform& other = AddRect("Other", nullptr, {200, 200});
    // 600 above the middle of the screen puts the centre at 960 + 600 = 1560, the height the
    // second case taps.
    other.SetAnchoredPosition({0, 600});
    other.GetSceneObject().AddComponent<Engine::UiImage>();
    int downs = 0, ups = 0;
    anti.onPressedDown.Subscribe([&] { ++downs; });
    anti.onPressedUp.Subscribe([&] { ++ups; });
    Frame();

    struct Case {
        const char* where;
        glm::vec2 at;
        int reported;
    };
    // The last point is 150 to the right of the centre: past the card's half width of 100, yet
    // within the popup's 200. What is hit decides, not the popup's area, so it counts as outside.
    const Case cases[] = {
        {"on the card inside", {540, 960}, 0},
        {"on UI elsewhere", {540, 1560}, 1},
        {"on empty space", {100, 100}, 1},
        {"inside the popup but on nothing drawn", {540 + 150, 960}, 1},
    };
    for (const Case& c : cases) {
        downs = ups = 0;
        Tap(c.at);
        EXPECT_EQ(downs, c.reported) << c.where;
        EXPECT_EQ(ups, c.reported) << c.where;
    }
}

TEST_F(Outside, NothingIsReportedWithoutSubscribers) {
    Engine::RectTransform& popup = AddRect("Popup", nullptr, {400, 400});
    auto& anti = popup.GetSceneObject().AddComponent<AntiButton>();
    int ups = 0;
    anti.onPressedUp.Subscribe([&] { ++ups; });
    Frame();
    Tap({100, 100});
    EXPECT_EQ(ups, 1) << "the release is heard even with no one on the press";
}

TEST_F(Disabler, TheObjectStaysHiddenUntilEveryHandleIsDisposed) {
    Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
    auto& disabler = panel.AddComponent<SceneObjectDisabler>();
    EXPECT_FALSE(disabler.Disabled());
    auto first = disabler.Disable();
    auto second = disabler.Disable();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(disabler.Disabled());
    first->Dispose();
    EXPECT_FALSE(panel.ActiveSelf()) << "the second hold remains";
    second->Dispose();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(disabler.Disabled());
    // Both handles are spent here, and the error text is checked too, which is why a try block is
    // used instead of EXPECT_THROW.
    for (auto* handle : {first.get(), second.get()}) {
        try {
            handle->Dispose();
            ADD_FAILURE() << "a second dispose must throw";
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Handle disposed twice");
        }
        EXPECT_TRUE(panel.ActiveSelf()) << "and changes nothing";
    }
    // A fresh hold must still hide the object. Had the failed disposals lowered the count below
    // zero, this one would not be enough.
    auto third = disabler.Disable();
    EXPECT_FALSE(panel.ActiveSelf());
    // Destroyed while a hold is outstanding. From here on the panel and disabler references are
    // dead, and only the handle may be used.
    Engine::Application::Current().DestroyImmediate(panel);
    third->Dispose(); // the disabler has gone: nothing to give back
}

} // namespace Torvane::Ui
