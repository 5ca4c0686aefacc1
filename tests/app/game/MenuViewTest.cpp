// A building's menu slides over the lower part of the screen: the camera brings the building into the
// part left free above it, and the close button and the offer and boost buttons down the edges keep
// clear of each other, at each shape of screen the game is laid out for.

#include "app/game/GameSession.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/offers/AdPowerUp.h"
#include "game/offers/AdsController.h"
#include "game/world/buildings/Building.h"
#include "game/world/camera/DragCameraController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

struct Box {
    float left, bottom, right, top;
};

// On the screen, in pixels from the lower left, as the overlay canvases place their rectangles.
Box ScreenBox(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

const Engine::RectTransform* RectOf(const Engine::SceneObject& object) {
    return dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
}

class MenuView : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
        session.Host().SetScreenSize(GetParam().width, GetParam().height);
        session.EndTutorial();
        game = session.Game();
        menus = game->GameMenuController<Game::GameMenuController>();
        camera = game->CameraController();
        ASSERT_TRUE(menus && camera && game->MainCam());
        simulator = session.Building(Template::AreaId::Area_Simulator);
        ASSERT_TRUE(simulator);
    }

    // Where the building stands on the screen, in pixels from the lower left.
    glm::vec3 Seen(const Game::Building& building) {
        return game->MainCam()->WorldToScreenPoint(building.GetTransform().Position(),
                                                   Engine::UiSystem::Of(session.App()).ScreenSize());
    }

    GameTests::GameSession session;
    Game::IdleGameManager* game = nullptr;
    Game::GameMenuController* menus = nullptr;
    Game::DragCameraController* camera = nullptr;
    Game::Building* simulator = nullptr;
};

TEST_P(MenuView, TheBuildingGlidesIntoViewAboveItsMenuAndBackToTheMiddleWhenItCloses) {
    const auto height = static_cast<float>(GetParam().height);
    // The view starts away from the building, which would lie behind the menu.
    camera->MainTransform().SetPosition(simulator->GetTransform().Position() + glm::vec3(6, 0, 6));
    session.Frames(30);

    ASSERT_TRUE(game->OpenPanel(Template::AreaId::Area_Simulator, 0));
    session.Frames(3);
    const glm::vec3 onTheWay = Seen(*simulator);
    session.Run(1.5);
    Game::GameMenu* menu = menus->CurrentMenu();
    ASSERT_TRUE(menu && menu->sheet && menu->closeButton);
    const float sheetTop = ScreenBox(*menu->sheet).top;
    const glm::vec3 shown = Seen(*simulator);
    EXPECT_NEAR(shown.x, GetParam().width / 2.0f, 2);
    EXPECT_GT(shown.y, sheetTop + 40) << "behind the menu";
    EXPECT_LT(shown.y, height * 0.93f) << "under the HUD's top bar";
    EXPECT_GT(glm::distance(glm::vec2(onTheWay), glm::vec2(shown)), 10) << "it jumped, it did not glide";

    menu->Close(false);
    session.Run(1.5);
    EXPECT_EQ(menus->CurrentMenu(), nullptr);
    const glm::vec3 closed = Seen(*simulator);
    EXPECT_NEAR(closed.x, GetParam().width / 2.0f, 2);
    EXPECT_NEAR(closed.y, height / 2, 2);
    EXPECT_TRUE(camera->InputEnabled());
}

TEST_P(MenuView, TheCloseButtonLiesOnTheMenuWhichCoversWhatItHidesOfTheOfferButtons) {
    // The places an offer button can take down the right edge, top to bottom.
    std::vector<Box> places;
    for (const Game::AdPowerUp* offer : session.App().FindAll<Game::AdPowerUp>(true)) {
        const Engine::Transform* column = offer->GetTransform().Parent();
        const Engine::RectTransform* button = RectOf(offer->GetSceneObject());
        if (!button || !column || column->GetSceneObject().Name() != "Offers")
            continue;
        const Box area = ScreenBox(*RectOf(column->GetSceneObject()));
        const Box one = ScreenBox(*button);
        for (float top = area.top; top - (one.top - one.bottom) >= area.bottom - 0.5f;
             top -= one.top - one.bottom)
            places.push_back(
                {area.right - (one.right - one.left), top - (one.top - one.bottom), area.right, top});
        break;
    }
    ASSERT_GE(places.size(), 5u);

    for (const char* key :
         {Game::GameMenuKeys::Building, Game::GameMenuKeys::Entrance, Game::GameMenuKeys::Hangar}) {
        game->SetCurrentBuilding(session.Building(std::string(key) == Game::GameMenuKeys::Entrance
                                                      ? Template::AreaId::Entrance
                                                      : Template::AreaId::Area_Simulator));
        Game::GameMenu* menu = menus->OpenMenu(key, 0);
        ASSERT_TRUE(menu && menu->sheet && menu->closeButton) << key;
        session.Run(1);
        const Box whole = ScreenBox(*RectOf(menu->GetSceneObject()));
        ASSERT_NEAR(whole.top - whole.bottom, static_cast<float>(GetParam().height), 1) << "not in pixels";
        const Box sheet = ScreenBox(*menu->sheet);
        const Box close = ScreenBox(*RectOf(menu->closeButton->GetSceneObject()));
        EXPECT_LE(close.top, sheet.top) << key << ": the close button stands out of the menu";
        for (const Box& place : places) {
            const Box shown{place.left, std::max(place.bottom, sheet.top), place.right, place.top};
            if (shown.top <= shown.bottom)
                continue; // wholly under the menu
            EXPECT_FALSE(Overlap(close, shown)) << key << ": it covers the offer button at " << place.top;
        }
        menu->Close(false);
        session.Run(1);
    }
}

// A running boost down the left edge shows while the menu leaves its place free and goes while the
// menu's sheet would cut across it; it comes back as the menu closes, its countdown still running.
TEST_P(MenuView, ABoostButtonTheMenuWouldCutAcrossGoesUntilTheMenuCloses) {
    Game::AdsController* ads = game->AdsController();
    ASSERT_TRUE(ads);
    ads->ForcePowerUp(Game::AdsController::Kind::ActivitySpeedup, 120);
    session.Run(2);
    Game::AdPowerUp* boost = ads->ActiveButton(Game::AdsController::Kind::ActivitySpeedup);
    ASSERT_TRUE(boost && boost->Visible() && boost->Container());
    const auto shows = [&] {
        return Engine::CanvasGroup::AlphaAt(boost->GetSceneObject()) > 0.99f &&
               Engine::CanvasGroup::BlocksRaycastsAt(boost->GetSceneObject());
    };
    ASSERT_TRUE(shows());

    game->SetCurrentBuilding(simulator);
    Game::GameMenu* menu = menus->OpenMenu(Game::GameMenuKeys::Building, 0);
    ASSERT_TRUE(menu && menu->sheet);
    session.Run(1);
    const bool clear = ScreenBox(*boost->Container()).bottom >= ScreenBox(*menu->sheet).top;
    EXPECT_EQ(shows(), clear) << (clear ? "hidden above the menu" : "cut across by the menu");
    menu->Close(false);
    session.Run(1);
    EXPECT_TRUE(shows());
    EXPECT_TRUE(boost->Active());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuView,
                         ::testing::Values(Shape{"Tall", 540, 1260}, Shape{"Phone", 540, 960},
                                           Shape{"Tablet", 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
