/*
 * Builds small scenes in a real application and checks that the screen queries report things at
 * the pixels where the camera or the canvas shows them. The world tests project a point through
 * the camera themselves and compare it with the query's answer, turning y over, because the camera
 * counts it from the bottom and the queries from the top. The menu test lays a popup over a menu
 * and asks which button would close what is in front. Both fixtures hand one screen size to the
 * layout and to the queries, since positions from two different sizes could not be compared.
 */
#include "app/drive/ScreenQuery.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

/// A camera looking along +z from 10 m before the origin, and signs standing in the world.
class WorldLabels : public ::testing::Test {
protected:
    WorldLabels() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        // The interface is laid out for the same 540 by 960 pixels that are later passed to each
        // query and projection, so half the screen is 270 across and 480 down.
        Engine::UiSystem::Of(app).SetScreenSize(Screen);
        Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Engine::ViewCamera>();
    }
    // Runs after the body of each test, also when an ASSERT ended it early. The message is built
    // only when the expectation fails, so front() is not reached on an empty list.
    ~WorldLabels() override { EXPECT_TRUE(app.Errors().empty()) << app.Errors().front().message; }

    /// A sign reading `text` on a canvas of its own at `at` in the world.
    void AddSign(const std::string& text, glm::vec3 at) {
        // The board and the line are separate objects with different names. The line has the
        // board's full size of 2 by 1, so the centre of its text is expected at `at`, the point
        // the test projects.
        Engine::SceneObject& board = Engine::SceneObject::Create(text + " board");
        auto& rect = board.AddComponent<Engine::RectTransform>();
        board.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
        rect.SetSizeDelta({2, 1});
        rect.SetPosition(at);
        Engine::SceneObject& line = Engine::SceneObject::Create(text);
        auto& lineRect = line.AddComponent<Engine::RectTransform>();
        lineRect.SetParent(&rect, false);
        lineRect.SetSizeDelta({2, 1});
        line.AddComponent<Engine::TextLabel>().SetText(text);
    }

    // Reads the screen anew on each call and returns the first item with exactly this text, or
    // null. The pointer leads into `items`, which the next call replaces, so finish with one
    // result before asking for another.
    [[nodiscard]] const App::ScreenItem* Item(const std::string& text) {
        items = App::ReadScreen(app, Screen);
        for (const App::ScreenItem& item : items)
            if (item.text == text)
                return &item;
        return nullptr;
    }

    static constexpr glm::vec2 Screen{540, 960};
    // SceneObject::Create is given no application, so one has to exist before the constructor's
    // body makes the camera; being a member, it does.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::ViewCamera* camera = nullptr;
    std::vector<App::ScreenItem> items;
};

TEST_F(WorldLabels, AreFoundWhereTheCameraShowsThemAndNotWhenOutOfView) {
    // One sign stands a little right of and above the line of sight. The second is at z -20, ten
    // behind the camera at z -10. The third is 40 aside at a depth of 10, about 76 degrees off the
    // line of sight.
    AddSign("Gym", {0.4f, 0.5f, 0});
    AddSign("Behind", {0, 0, -20});
    AddSign("Far aside", {40, 0, 0});
    app.RunFrame(1.0 / 60);

    const glm::vec3 seen = camera->WorldToScreenPoint({0.4f, 0.5f, 0}, Screen);
    const App::ScreenItem* gym = Item("Gym");
    ASSERT_NE(gym, nullptr);
    EXPECT_NEAR(gym->centre.x, seen.x, 0.5f);
    EXPECT_NEAR(gym->centre.y, Screen.y - seen.y, 0.5f); // screenshot pixels run from the top
    // Independent of the projection above: a point right of and above the line of sight must land
    // beyond 270 across and before 480 down. A mirrored axis shared by the camera and the query
    // would show here.
    EXPECT_GT(gym->centre.x, Screen.x / 2);
    EXPECT_LT(gym->centre.y, Screen.y / 2);
    // No frame runs between the two queries, so both see the same scene and the centres must match
    // exactly, not just nearly.
    const auto found = App::FindOnScreen(app, Screen, "Gym");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, gym->centre);

    EXPECT_EQ(Item("Behind"), nullptr);
    EXPECT_EQ(Item("Far aside"), nullptr);
}

// An animation flies a model's child while its object stays put: what is drawn is where the child is.
TEST_F(WorldLabels, AModelIsSeenWhereItsAnimatedChildIsDrawn) {
    // The plane itself stays at the origin and only its child is moved. An answer taken from the
    // plane would have y 0 instead of 0.5.
    Engine::SceneObject& plane = Engine::SceneObject::Create("Plane");
    Engine::SceneObject& root = Engine::SceneObject::Create("root");
    root.GetTransform().SetParent(&plane.GetTransform(), false);
    root.AddComponent<Engine::ModelRenderer>();
    root.GetTransform().SetLocalPosition({0.4f, 0.5f, 0});
    app.RunFrame(1.0 / 60);

    const auto drawn = App::DrawnPosition(app, "Plane");
    ASSERT_TRUE(drawn);
    EXPECT_FLOAT_EQ(drawn->y, 0.5f);
    const glm::vec3 seen = camera->WorldToScreenPoint({0.4f, 0.5f, 0}, Screen);
    const auto onScreen = App::DrawnOnScreen(app, Screen, "Plane");
    ASSERT_TRUE(onScreen);
    EXPECT_NEAR(onScreen->x, seen.x, 0.5f);
    EXPECT_NEAR(onScreen->y, Screen.y - seen.y, 0.5f);

    // No frame runs after this move or after the switching off below, so the queries have to go by
    // the present state of the scene and not by what the last frame left.
    root.GetTransform().SetLocalPosition({40, 0.5f, 0});
    EXPECT_FALSE(App::DrawnOnScreen(app, Screen, "Plane")) << "off to the side";
    root.SetActive(false);
    EXPECT_FALSE(App::DrawnPosition(app, "Plane")) << "nothing drawn";
}

/// A menu with its close button in a corner, and over it, when shown, the popup of a prize that
/// covers the whole screen and goes only with its Collect button.
class MenuWithPrizePopup : public Engine::Testing::UiFixture {
protected:
    MenuWithPrizePopup() : UiFixture(Screen) {
        // The popup is added after the menu and with the same size, and so lies over it. The sizes
        // are canvas units, 1080 by 1920, twice the screen's pixels each way. Counted from the
        // middle, the Close button's far edges are at 480 and 890, inside the half sizes of 540
        // and 960.
        Engine::RectTransform& menu = AddRect("Menu", nullptr, {1080, 1920});
        menu.GetSceneObject().AddComponent<Engine::UiImage>();
        close = &AddButton("Close", menu, {440, 860});
        Engine::RectTransform& popup = AddRect("Popup", nullptr, {1080, 1920});
        popup.GetSceneObject().AddComponent<Engine::UiImage>();
        collect = &AddButton("Collect", popup, {0, -200});
        popupObject = &popup.GetSceneObject();
        // The layout has to run once before a test asks for positions on the screen.
        Frame();
    }

    Engine::SceneObject& AddButton(const char* name, Engine::RectTransform& parent, glm::vec2 at) {
        Engine::RectTransform& rect = AddRect(name, &parent, {80, 60});
        rect.SetAnchoredPosition(at);
        rect.GetSceneObject().AddComponent<Engine::UiImage>();
        rect.GetSceneObject().AddComponent<Engine::Button>();
        return rect.GetSceneObject();
    }

    [[nodiscard]] float FromCloser(const Engine::SceneObject& button) {
        const auto closer = App::FrontCloser(app, Screen);
        const auto centre = App::ScreenCentre(app, button, Screen);
        return closer && centre ? glm::distance(*closer, *centre) : -1;
    }

    static constexpr glm::vec2 Screen{540, 960};
    Engine::SceneObject* popupObject = nullptr;
    Engine::SceneObject* close = nullptr;
    Engine::SceneObject* collect = nullptr;
};

// A check that presses the covered Close forever never gets the game back: the popup takes the touch.
TEST_F(MenuWithPrizePopup, TheCloserIsTheCollectOfAPopupOverTheMenuAndTheMenusCloseOnceItIsGone) {
    EXPECT_NEAR(FromCloser(*collect), 0, 1) << "the popup's Collect";
    // Both buttons stay in the scene and only the popup is switched off, so a changed answer can
    // come from nothing but the popup's going.
    popupObject->SetActive(false);
    Frame();
    EXPECT_NEAR(FromCloser(*close), 0, 1) << "the menu's Close";
}

} // namespace
