// A flight to a building bought from a menu tries the prompts once the camera has arrived.

#include "engine/object/SceneObject.h"
#include "engine/world/CameraRig.h"
#include "engine/world/Colliders.h"
#include "engine/world/ViewCamera.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/camera/DragCameraController.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/support/IdleManagerFixture.h"

namespace {

using Manager = Template::IdleTemplateGameManager;

// Place() needs a launched manager, since it registers the camera and the buildings with it.
class FocusPromptTest : public IdleTest::IdleManagerFixture {
protected:
    FocusPromptTest() {
        AddSheet("MetaDataStorageIdleAreasModifier", "areaId,cost,productCurve,productValueMultiplier\n"
                                                     "Area_Simulator,0,Product,1\n");
    }

    /// A camera and one building of the area whose focus point stands on the focus layer.
    void Place(Template::AreaId area) {
        // The flight needs a camera it can move, so the rig gets the view, the rig component and
        // the drag controller, which is then registered with the manager.
        Engine::SceneObject& rig = Engine::SceneObject::Create("Camera");
        rig.AddComponent<Engine::ViewCamera>();
        rig.AddComponent<Engine::CameraRig>();
        manager->SetCameraController(&rig.AddComponent<Game::DragCameraController>());
        Engine::SceneObject& base = Engine::SceneObject::Create("Buildings");
        auto& controller = base.AddComponent<Game::BuildingsController>();
        manager->SetBuildingsController(&controller);
        Engine::SceneObject& site = Engine::SceneObject::Create("Site");
        // The site stays inactive until its area id, focus point and parent are all in place, so
        // the building never becomes active half built.
        site.SetActive(false);
        site.GetTransform().SetPosition({12, 0, 6});
        // The area id is written through the type info under its reflected name. The building is
        // passed as an Object pointer, the base from which the field's address is worked out.
        auto& building = site.AddComponent<Game::Building>();
        *static_cast<Template::AreaId*>(
            building.Type().FindField("areaId")->address(static_cast<Engine::Object*>(&building))) = area;
        Engine::SceneObject& focus = Engine::SceneObject::Create("Focus");
        // The layer and the collider mark this object as the building's focus point. It is a child
        // of the site, so it belongs to this building.
        focus.SetLayer(Manager::FocusLayer);
        focus.AddComponent<Engine::BoxCollider>();
        focus.GetTransform().SetParent(&site.GetTransform(), false);
        site.GetTransform().SetParent(&base.GetTransform(), false);
        site.SetActive(true);
        controller.Setup(*manager); // the base finds its buildings as it starts
        Frames(2);
    }
};

// The same flight is made twice, first without and then with the request for a review, so the flag
// is the only thing that differs between the rounds.
TEST_F(FocusPromptTest, OnlyAFlightThatAsksForItTriesTheReviewOnArrival) {
    Launch();
    Place(Template::AreaId::Area_Simulator);
    ASSERT_NE(manager->BuildingsController()->GetBuildingById(Template::AreaId::Area_Simulator), nullptr);
    for (const bool showReview : {false, true}) {
        // Yesterday as the last day makes the review due in both rounds. Without this the first
        // round would prove nothing, as no prompt could have come anyway.
        manager->SetReviewLastSeenDay(manager->CurrentDay() - 1);
        manager->MainMenu()->CloseAll();
        bool arrived = false;
        manager->FocusOnBuilding(Template::AreaId::Area_Simulator, showReview, [&] { arrived = true; });
        // Checked right after the call, before a frame has run: even the flight that asks for the
        // review must not open it over the start of the movement.
        EXPECT_EQ(manager->MainMenu()->CurrentMenuState(), Manager::MenuState::None) << "not before arrival";
        // Steps frame by frame and stops on arrival, so the menu is read at that moment. The limit
        // of 120 frames, two seconds, turns a flight that never arrives into a failed check
        // instead of an endless loop.
        for (int frame = 0; frame < 120 && !arrived; ++frame)
            Frames(1);
        ASSERT_TRUE(arrived);
        EXPECT_EQ(manager->MainMenu()->CurrentMenuState() == Manager::MenuState::Review, showReview)
            << showReview;
        // A flight that does not ask must leave the day at yesterday too; otherwise it would use
        // up the day's review without showing it.
        EXPECT_EQ(manager->ReviewLastSeenDay() == manager->CurrentDay(), showReview) << showReview;
    }
}

} // namespace
