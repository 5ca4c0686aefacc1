// Every war is shown on a land of the war screen: a war whose land, area or mission slot is missing
// there cannot be played once started, and a war cannot be left.

#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/war/WarMapView.h"
#include "game/war/WarRows.h"
#include "idle/rows/MetaDataStorageIdle.h"
#include "ui/binding/BindingFixture.h"

namespace BindingTest {

namespace {

// Runs on the repository's own content folder, so the authored rows and the authored war panel are
// checked against each other rather than against test data.
class WarMaps : public BindingFixture {
protected:
    WarMaps() { app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); }
};

} // namespace

TEST_F(WarMaps, EveryWarHasItsLandWithFogAndAPointForEveryMission) {
    auto* asset = app.GetResources().Load<Template::MetaDataStorageIdleAsset>("data/idle");
    const Game::WarData data = Game::ReadWarData(*asset);
    TestUiManager& manager = StartManager();
    std::shared_ptr<TestPanel> panel = LoadPanel<TestPanel>(manager, "uiscene_war");
    ASSERT_NE(panel, nullptr);
    Game::WarMapView* view =
        panel->Scene().RootSceneObjectList().front()->GetComponentInChildren<Game::WarMapView>(true);
    ASSERT_NE(view, nullptr);
    // The lands are looked up by name below the view's own transform, so a war's mapId has to
    // equal the name of its land there.
    const Engine::Transform& lands = view->GetTransform();
    // With no wars the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(data.wars.empty());
    for (const Game::WarRow& war : data.wars) {
        SCOPED_TRACE(war.warId);
        const Engine::Transform* land = lands.Find(war.mapId);
        // An ASSERT, because land is dereferenced below; a missing land ends the test at that war.
        ASSERT_NE(land, nullptr) << "no land " << war.mapId;
        EXPECT_NE(land->Find("Base"), nullptr);
        EXPECT_NE(land->Find("Markers"), nullptr);
        for (const Game::WarAreaRow& area : war.warAreas) {
            EXPECT_NE(land->Find("Fog/" + area.areaId), nullptr) << area.areaId;
            const std::size_t slots = area.AreaMissionIds().size();
            // Slots count from 0: an area with three missions needs Point0, Point1 and Point2.
            // Points beyond the last mission are not looked at.
            for (std::size_t slot = 0; slot < slots; ++slot)
                EXPECT_NE(land->Find("Areas/" + area.areaId + "/Point" + std::to_string(slot)), nullptr)
                    << area.areaId << " slot " << slot;
        }
    }
    panel->Close();
}

} // namespace BindingTest
