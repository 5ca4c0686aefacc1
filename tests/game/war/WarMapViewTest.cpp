// The war map over a small land built for the test: fog over an area not yet scouted, markers
// where the land places them, reinforcement by the distance between markers, the sortie's flight,
// and the inventory row's tap.

#include "game/war/WarMapView.h"

#include "WarFixture.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/SplineLine.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/war/WarMission.h"

namespace {

using namespace WarTests;

// A land 1080 x 1390 with two areas: the city and, far below it, a company of infantry in the
// first; a second company, hidden, in the second area but 176 units from the city.
constexpr const char* LandTemplate = R"(name: View
components:
  RectTransform: { sizeDelta: [1080, 1390] }
  CanvasGroup: {}
  WarMapView: { markerTemplate: Marker, inventoryTemplate: Row/Cell, fadeGroup: View }
children:
  - name: map_a
    active: false
    components:
      RectTransform: { sizeDelta: [1080, 1390] }
    children:
      - name: Fog
        components: { RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } }
        children:
          - { name: area_1, components: { RectTransform: {} } }
          - { name: area_2, components: { RectTransform: {} } }
      - name: Areas
        components: { RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } }
        children:
          - name: area_1
            components: { RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } }
            children:
              - { name: Point0, components: { RectTransform: { anchorMin: [0.3, 0.5], anchorMax: [0.3, 0.5], sizeDelta: [0, 0] } } }
              - { name: Point1, components: { RectTransform: { anchorMin: [0.3, 0.05], anchorMax: [0.3, 0.05], sizeDelta: [0, 0] } } }
              - { name: Point2, components: { RectTransform: { anchorMin: [0.7, 0.5], anchorMax: [0.7, 0.5], sizeDelta: [0, 0] } } }
          - name: area_2
            components: { RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } }
            children:
              - { name: Point0, components: { RectTransform: { anchorMin: [0.45, 0.55], anchorMax: [0.45, 0.55], sizeDelta: [0, 0] } } }
      - { name: Base, components: { RectTransform: { anchorMin: [0.1, 0.1], anchorMax: [0.1, 0.1], sizeDelta: [0, 0] } } }
      - name: Markers
        components: { RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } }
  - name: Marker
    active: false
    components: { RectTransform: { sizeDelta: [170, 210] } }
    children:
      - { name: Range, components: { RectTransform: {} } }
      - { name: Link, active: false, components: { RectTransform: {}, SplineLine: {} } }
      - { name: Flight, active: false, components: { RectTransform: {}, SplineLine: {} } }
      - name: Pin
        components: { RectTransform: {}, UiImage: {}, Button: {} }
        children:
          - { name: Name, components: { RectTransform: {}, TextLabel: {} } }
      - name: Timer
        active: false
        components: { RectTransform: {} }
        children:
          - { name: Text, components: { RectTransform: {}, TextLabel: {} } }
      - { name: Plane, active: false, components: { RectTransform: {}, UiImage: {}, Button: {} } }
  - name: Row
    components: { RectTransform: {} }
    children:
      - name: Cell
        components: { RectTransform: {}, UiImage: {}, Button: {} }
        children:
          - { name: Count, components: { RectTransform: {}, TextLabel: {} } }
)";

// Builds the land and a running war before each test, so a test body starts from a map already
// built and refreshed once. A test that changes a mission's state and then looks at its marker
// must call Refresh in between. Results are read from the scene tree by child name, so the paths
// used here have to match LandTemplate and the names the view gives its copies.
class WarMapViewTest : public WarTest {
protected:
    WarMapViewTest() {
        // The order matters: the template has to be on disk and the app pointed at that folder
        // before LoadTemplate can find it by its path without the extension.
        content.Write("templates/Land.yaml", LandTemplate);
        app.UseContent(content.root);
        view = Engine::Instantiate(*app.GetResources().LoadTemplate("templates/Land"))
                   .GetComponent<WarMapView>();
        // The city comes with TwoWars(); the missions added below complete the first war. All
        // changes to data have to be made before it is moved into Start.
        WarData data = TwoWars();
        // The three added missions carry different last arguments, 4, 6 and 5, so the total of 5
        // expected in the reinforcement test can come from the hidden company alone.
        MissionArchetype company = Archetype(MissionId::M_Atk_LightInfantry_01,
                                             MissionType::Atk_LightInfantry, AircraftId::AirSup1_Strike, 4);
        company.completeOnce = false; // its camp sends it back after a defeat
        company.defenderId = DefenderId::LightGround;
        data.missions.push_back(company);
        data.missions.push_back(Archetype(MissionId::M_Atk_LightInfantryBase_01,
                                          MissionType::Atk_LightInfantryBase, AircraftId::AirSup1_Strike, 6));
        // Ties defenders of this kind to the camp's mission type. The company has that defenderId,
        // which is how the map can draw a link from the camp to it.
        data.reinforcements = {{DefenderId::LightGround, MissionType::Atk_LightInfantryBase}};
        MissionArchetype hidden = Archetype(MissionId::M_Atk_LightInfantry_01_PreRecon,
                                            MissionType::Atk_LightInfantry, AircraftId::AirSup1_Strike, 5);
        // This is the one mission of area_2, so that area starts under fog and its marker starts
        // inactive.
        hidden.revealedAtStart = false;
        data.missions.push_back(hidden);
        // The order within an area decides the place on the land: the city takes Point0, the
        // company Point1 and the camp Point2. Swapping entries would move the markers and change
        // the distances the tests depend on.
        data.wars[0].warAreas = {Area("w1", "area_1",
                                      {MissionId::M_Cap_City_01, MissionId::M_Atk_LightInfantry_01,
                                       MissionId::M_Atk_LightInfantryBase_01}),
                                 Area("w1", "area_2", {MissionId::M_Atk_LightInfantry_01_PreRecon})};
        // These four aircraft are the "4" that the inventory cell shows later.
        services.Give(AircraftId::Invasion1_Para, 4);
        Start(std::move(data)).StartWar("w1");
        // Build needs a current war, so it follows StartWar. The first callback records each
        // tapped mission, and the second supplies the text under a pin.
        view->Build(
            *war->CurrentWar(), [this](WarMission& mission) { tapped.push_back(&mission); },
            [](const WarMission& mission) { return Game::Name(mission.Type()); });
        Frames(2);
        view->Refresh(*war, static_cast<std::int32_t>(services.now));
    }

    [[nodiscard]] const Engine::Transform& Land() const { return *view->GetTransform().Find("map_a"); }
    // Finds a marker by the mission's KeyPrefix, the name its copy has under Markers. Find also
    // returns inactive children, so this works for hidden missions too.
    [[nodiscard]] const Engine::SceneObject& Marker(const WarMission& mission) const {
        return Land().Find("Markers/" + mission.KeyPrefix())->GetSceneObject();
    }
    [[nodiscard]] WarMission& Mission(MissionId id, const char* area) const {
        return war->CurrentWar()->GetMissionById(id, area, 0);
    }

    // As a member it exists before the constructor body runs, which writes the template into it.
    ContentFolder content{"vantrel-warmap"};
    WarMapView* view = nullptr;
    // Points at missions owned by the war, in the order they were tapped, so tests compare
    // addresses.
    std::vector<WarMission*> tapped;
};

TEST_F(WarMapViewTest, AreasNotScoutedAreFoggedAndTheirMissionsHidden) {
    EXPECT_TRUE(Land().GetSceneObject().ActiveSelf()) << "the war's land is shown";
    // Three missions in area_1 and one in area_2: a hidden mission gets its marker at once and
    // merely stays inactive.
    EXPECT_EQ(view->MarkerCount(), 4u);
    EXPECT_FALSE(Land().Find("Fog/area_1")->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Land().Find("Fog/area_2")->GetSceneObject().ActiveSelf());
    const WarMission& city = Mission(MissionId::M_Cap_City_01, "area_1");
    EXPECT_TRUE(Marker(city).ActiveSelf());
    EXPECT_EQ(Marker(city)
                  .GetTransform()
                  .Find("Pin/Name")
                  ->GetSceneObject()
                  .GetComponent<Engine::TextLabel>()
                  ->Text(),
              "Cap_City");
    EXPECT_FALSE(Marker(Mission(MissionId::M_Atk_LightInfantry_01_PreRecon, "area_2")).ActiveSelf());
    // Positions are measured from the centre of the land: the anchor 0.3 of Point0 gives (0.3 -
    // 0.5) * 1080 = -216.
    EXPECT_FLOAT_EQ(view->MarkerPosition(city).x, -0.2f * 1080);
}

TEST_F(WarMapViewTest, UnitsReinforceByTheirReachOnTheLandNotByTheirArea) {
    WarMission& city = Mission(MissionId::M_Cap_City_01, "area_1");
    WarMission& neighbour = Mission(MissionId::M_Atk_LightInfantry_01_PreRecon, "area_2");
    // The city is 625.5 from the company (0.45 * 1390) but about 176 from the hidden one (162
    // across, 69.5 up).
    view->AssignReinforcements(*war);
    EXPECT_TRUE(city.GetReinforcingMissions().empty())
        << "the company of its own area stands out of reach, and the near one is still hidden";
    // AssignReinforcements is not called again, so revealing the mission has to be enough for it
    // to count for the city.
    neighbour.MissionRevealed();
    EXPECT_EQ(city.GetReinforcingMissions(), (std::vector<WarMission*>{&neighbour}));
    EXPECT_EQ(city.GetReinforcementNumbers(), 5);
}

TEST_F(WarMapViewTest, ASortieShowsItsFlightAndItsTimeUntilItArrives) {
    WarMission& city = Mission(MissionId::M_Cap_City_01, "area_1");
    war->StartMission(city.Id(), city.AreaId(), city.AttackerType(), 0, 2);
    // The marker does not follow the war by itself here; this call turns the started mission into
    // a visible flight, plane and timer.
    view->Refresh(*war, static_cast<std::int32_t>(services.now));
    const Engine::SceneObject& marker = Marker(city);
    EXPECT_TRUE(marker.GetTransform().Find("Flight")->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(marker.GetTransform().Find("Plane")->GetSceneObject().ActiveSelf());
    // The clock has not moved since the start, so the label shows the whole flight time.
    EXPECT_EQ(
        marker.GetTransform().Find("Timer/Text")->GetSceneObject().GetComponent<Engine::TextLabel>()->Text(),
        "10s");
    marker.GetTransform().Find("Plane")->GetSceneObject().GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(tapped, (std::vector<WarMission*>{&city})) << "the aircraft in flight opens its mission";
    war->AbortMission(city);
    // After the abort the same marker is reused, so its flight line has to be switched off again
    // rather than left from the last refresh.
    view->Refresh(*war, static_cast<std::int32_t>(services.now));
    EXPECT_FALSE(marker.GetTransform().Find("Flight")->GetSceneObject().ActiveSelf());
}

TEST_F(WarMapViewTest, AUnitBeatenBackIsLinkedToTheCampThatSendsItAgain) {
    WarMission& company = Mission(MissionId::M_Atk_LightInfantry_01, "area_1");
    const WarMission& camp = Mission(MissionId::M_Atk_LightInfantryBase_01, "area_1");
    // Because completeOnce is false, completing this mission sends it into Replenishing instead of
    // ending it for good.
    war->MissionComplete(company);
    ASSERT_EQ(company.State(), MissionState::Replenishing);
    view->Refresh(*war, static_cast<std::int32_t>(services.now));
    const Engine::SceneObject& marker = Marker(company);
    const Engine::SceneObject& link = marker.GetTransform().Find("Link")->GetSceneObject();
    // Stops the test here if there is no link, since the checks below read its points.
    ASSERT_TRUE(link.ActiveSelf());
    const std::vector<glm::vec2> points = link.GetComponent<Engine::SplineLine>()->Points();
    ASSERT_EQ(points.size(), 2u);
    // Points are relative to the company's own marker: the camp at anchor 0.7 and the company at
    // 0.3 give 0.4 * 1080 = 432. The tolerance allows for float rounding.
    EXPECT_NEAR(points[0].x, view->MarkerPosition(camp).x - view->MarkerPosition(company).x, 0.01);
    EXPECT_EQ(points[1], glm::vec2(0, 0)) << "from the camp to the unit";
    EXPECT_EQ(
        marker.GetTransform().Find("Timer/Text")->GetSceneObject().GetComponent<Engine::TextLabel>()->Text(),
        "60s");
    EXPECT_FALSE(marker.GetTransform().Find("Range")->GetSceneObject().ActiveSelf())
        << "it helps no one meanwhile";
}

TEST_F(WarMapViewTest, TheMapFadesForAHangarOnlyWhenItsMenuOpened) {
    // Shared with the callback by reference, so the test can change the answer between two taps
    // without building the row again.
    bool opens = false;
    std::vector<AircraftId> asked;
    // The callback's return value tells the view whether the menu opened, and the map fades on
    // true alone. It refers to locals of this test, so cells may be tapped only while the body
    // runs.
    view->BuildInventory({AircraftId::Recon1_Low, AircraftId::Invasion1_Para}, [&](AircraftId type) {
        asked.push_back(type);
        return opens;
    });
    // Fills in the counts and unlocks cells by the predicate, which accepts one type here and
    // leaves the other cell locked.
    view->RefreshInventory(services.ReadyAircraft(),
                           [](AircraftId type) { return type == AircraftId::Invasion1_Para; });
    const Engine::Transform& row = *view->GetTransform().Find("Row");
    auto* para = row.Find("Inventory_Invasion1_Para")->GetSceneObject().GetComponent<Engine::Button>();
    EXPECT_EQ(row.Find("Inventory_Invasion1_Para/Count")
                  ->GetSceneObject()
                  .GetComponent<Engine::TextLabel>()
                  ->Text(),
              "4");
    EXPECT_FALSE(
        row.Find("Inventory_Recon1_Low")->GetSceneObject().GetComponent<Engine::Button>()->Interactable())
        << "a locked hangar's cell cannot be tapped";
    para->onClick.Invoke(); // another menu is still sliding: the hangar menu is refused
    EXPECT_FALSE(view->Faded());
    EXPECT_FLOAT_EQ(view->GetSceneObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    opens = true;
    para->onClick.Invoke();
    EXPECT_TRUE(view->Faded());
    // No frame runs between the tap and this check, so the alpha has to drop to 0 within the click
    // itself.
    EXPECT_FLOAT_EQ(view->GetSceneObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    view->SetFaded(false); // the hangar menu has closed
    EXPECT_FLOAT_EQ(view->GetSceneObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    // Both taps reached the callback, the refused one included, which shows that the view asks
    // each time and does not remember a refusal.
    EXPECT_EQ(asked, (std::vector<AircraftId>{AircraftId::Invasion1_Para, AircraftId::Invasion1_Para}));
}

} // namespace
