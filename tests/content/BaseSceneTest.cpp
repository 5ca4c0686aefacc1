// The game scene keeps the rules the base relies on: the way in is tappable like any building, each
// gate has its own booth, every place a walker is sent to in a queue is on the walking surface and can
// be reached, the controllers found by type sit on root objects, and no stray pop-up is placed.

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/CsvReader.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/space/NavMesh.h"
#include "engine/world/Colliders.h"
#include "engine/world/Navigation.h"
#include "engine/world/SplinePath.h"
#include "game/achievements/AchievementsFlyby.h"
#include "game/buffs/BuffUIController.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/offers/AdsController.h"
#include "game/prestige/PrestigeBaseController.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/activities/Activity.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Bus.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/levels/CashUIFeedback.h"
#include "game/world/queues/Queue.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {

constexpr int BuildingLayer = 14;
constexpr float StoppingDistance = 0.3f; // metres short of its destination a walker stops

std::filesystem::path ContentRoot() { return std::filesystem::path(VANTREL_SOURCE_DIR) / "content"; }

/// The longest queue a sheet can buy: the largest of its "amount" column.
int LongestQueue(const char* sheet) {
    const auto table = Engine::Content::CsvReader::Read(ContentRoot() / "tables/idle" / sheet);
    int longest = 0;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        longest = std::max(longest, std::stoi(table.Text(row, "amount")));
    return longest;
}

class BaseScene : public ::testing::Test {
protected:
    BaseScene() { app.UseContent(ContentRoot()); }

    template <typename T>
    static std::vector<T*> Below(const Engine::SceneObject& root) {
        std::vector<T*> found;
        root.GetComponentsInChildren(found, true);
        return found;
    }

    template <typename T>
    std::vector<T*> InScene(const Engine::Scene& scene) {
        std::vector<T*> found;
        for (const Engine::SceneObject* root : scene.Roots())
            for (T* each : Below<T>(*root))
                found.push_back(each);
        return found;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(BaseScene, TheBusStopAndTheEntranceAreTapVolumesOnTheBuildingsLayer) {
    for (const char* name : {"game/BusStop", "game/Entrance"}) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Layer(), BuildingLayer);
        const auto* collider = root->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->IsObstacle());
        EXPECT_NE(root->GetComponent<Game::Building>(), nullptr);
    }
}

// The entrance opens booth i when gate i lets someone through: the animators below it are exactly
// the booths, one for each gate and in the gates' order.
TEST_F(BaseScene, TheEntranceHasOneBoothAnimatorForEachGateAndNoOther) {
    const Engine::SceneObject* root = app.GetResources().LoadTemplate("game/Entrance");
    ASSERT_NE(root, nullptr);
    const auto gates = Below<Game::Queue>(*root);
    const auto booths = Below<Engine::Animator>(*root);
    ASSERT_EQ(gates.size(), 10u);
    ASSERT_EQ(booths.size(), gates.size());
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const glm::vec3 booth = booths[i]->GetTransform().Position();
        std::size_t nearest = 0;
        for (std::size_t g = 1; g < gates.size(); ++g)
            if (glm::distance(gates[g]->GetTransform().Position(), booth) <
                glm::distance(gates[nearest]->GetTransform().Position(), booth))
                nearest = g;
        EXPECT_EQ(nearest, i) << "booth " << booths[i]->GetSceneObject().Name() << " stands by another gate";
    }
}

// Arrival is never retried, so a queue place off the walking surface or walled in blocks its queue
// for good. Each queue is checked at the longest length the sheets can buy.
TEST_F(BaseScene, EveryQueuePlaceIsOnTheWalkingSurfaceAndCanBeReached) {
    Engine::Scene& scene = app.GetResources().LoadScene("Game");
    app.RunFrame(1.0 / 30); // the surface bakes with the obstacles at start
    const Engine::NavigationSurface* surface = Engine::NavigationSurface::Of(app);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->Mesh(), nullptr);
    const Engine::NavMesh& mesh = *surface->Mesh();
    const Game::BusStop* stop = nullptr;
    for (Game::BusStop* each : InScene<Game::BusStop>(scene))
        stop = each;
    ASSERT_NE(stop, nullptr);
    const auto from = mesh.SamplePosition(stop->GetTransform().Position() + glm::vec3(0, 0, 3), 2.0f);
    ASSERT_TRUE(from.has_value()) << "the bus stop's kerb is off the walking surface";
    const int gateLength = LongestQueue("Input3Capacity1.csv");
    const int areaLength = LongestQueue("AreaQueueCapacity.csv");
    const auto queues = InScene<Game::Queue>(scene);
    ASSERT_GE(queues.size(), 23u); // ten gates and thirteen areas
    for (Game::Queue* queue : queues) {
        const bool gate = queue->GetSceneObject().GetComponentInParent<Game::Entrance>(true) != nullptr;
        queue->SetSize(std::max(queue->Size(), gate ? gateLength : areaLength));
        for (int i = 0; i < queue->Size(); ++i) {
            const glm::vec3 place = queue->GetPosition(i);
            const std::string where = queue->GetSceneObject().GetTransform().Parent()
                                          ? queue->GetTransform().Parent()->GetSceneObject().Name()
                                          : queue->GetSceneObject().Name();
            const auto onMesh = mesh.SamplePosition(place, 1.0f);
            if (!onMesh ||
                glm::distance(glm::vec2(onMesh->x, onMesh->z), glm::vec2(place.x, place.z)) > 0.15f) {
                ADD_FAILURE() << where << "'s queue place " << i << " at (" << place.x << ", " << place.z
                              << ") is off the walking surface";
                continue;
            }
            const Engine::NavPath path = mesh.CalculatePath(*from, *onMesh);
            EXPECT_EQ(path.status, Engine::NavPathStatus::Complete)
                << where << "'s queue place " << i << " at (" << place.x << ", " << place.z
                << ") cannot be reached from the bus stop";
        }
    }
    app.UnloadScene(scene);
}

/// The places walkers are sent to inside the areas: solo stations (on the ground below a raised
/// seat), the own places of a group that walks to them, and the ways out. A group placed at once
/// walks nowhere.
std::vector<const Engine::Transform*> StationsAndExits(const std::vector<Game::Activity*>& stations,
                                                       const std::vector<Game::BuildingExit*>& exits) {
    std::vector<const Engine::Transform*> places;
    for (const Game::Activity* station : stations) {
        if (station->IsSolo()) {
            places.push_back(&station->GetTransform());
        } else if (station->WalkToIndividualActivityPositions() && station->CharacterPosition()) {
            const Engine::Transform& spots = *station->CharacterPosition();
            places.push_back(&spots);
            for (std::size_t i = 0; i < spots.ChildCount(); ++i)
                places.push_back(&spots.Child(i));
        }
    }
    for (const Game::BuildingExit* exit : exits)
        places.push_back(&exit->GetTransform());
    return places;
}

// A walker that stops short of its station by more than the arrival tolerance never starts, so each
// station and way out lies on the walking surface, within a stopping distance, and can be reached.
TEST_F(BaseScene, EveryStationAndWayOutIsOnTheWalkingSurfaceAndCanBeReached) {
    Engine::Scene& scene = app.GetResources().LoadScene("Game");
    app.RunFrame(1.0 / 30);
    const Engine::NavigationSurface* surface = Engine::NavigationSurface::Of(app);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->Mesh(), nullptr);
    const Engine::NavMesh& mesh = *surface->Mesh();
    const Game::BusStop* stop = InScene<Game::BusStop>(scene).front();
    const auto from = mesh.SamplePosition(stop->GetTransform().Position() + glm::vec3(0, 0, 3), 2.0f);
    ASSERT_TRUE(from.has_value());
    const auto places = StationsAndExits(InScene<Game::Activity>(scene), InScene<Game::BuildingExit>(scene));
    ASSERT_GE(places.size(), 26u); // a station and a way out in each of the thirteen areas
    for (const Engine::Transform* place : places) {
        glm::vec3 at = place->Position();
        at.y = 0;
        const Game::Building* building = place->GetSceneObject().GetComponentInParent<Game::Building>(true);
        const std::string where = (building ? building->GetSceneObject().Name() + "/" : std::string()) +
                                  place->GetSceneObject().Name();
        const auto onMesh = mesh.SamplePosition(at, 1.0f);
        if (!onMesh ||
            glm::distance(glm::vec2(onMesh->x, onMesh->z), glm::vec2(at.x, at.z)) > StoppingDistance) {
            ADD_FAILURE() << where << " at (" << at.x << ", " << at.z << ") is off the walking surface";
            continue;
        }
        EXPECT_EQ(mesh.CalculatePath(*from, *onMesh).status, Engine::NavPathStatus::Complete)
            << where << " at (" << at.x << ", " << at.z << ") cannot be reached from the bus stop";
    }
    app.UnloadScene(scene);
}

// Arrival counts a walker in place within twice its stopping distance of a station and just over
// it elsewhere; the places above are checked against the same distance.
TEST_F(BaseScene, EveryWalkerStopsWithinTheDistanceTheArrivalsAllowFor) {
    std::size_t walkers = 0;
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("templates/game")) {
        if (file->kind != Engine::Content::ResourceKind::Yaml)
            continue;
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(file->name);
        if (!root || !root->GetComponent<Game::Character>())
            continue;
        const auto* agent = root->GetComponent<Engine::NavigationAgent>();
        ASSERT_NE(agent, nullptr) << file->name << " cannot walk";
        EXPECT_NEAR(agent->StoppingDistance(), StoppingDistance, 0.05f) << file->name;
        ++walkers;
    }
    EXPECT_GE(walkers, 9u); // civilians, recruits and aircrew
}

// The game switches buildings, their levels and hangars on and off itself, and takes an object it
// finds switched off for one it switched off: each is authored switched on.
TEST_F(BaseScene, BuildingsLevelsAndHangarsAreAuthoredActive) {
    std::vector<std::string> names{"game/BusStop", "game/Entrance", "game/airfield/Airfield",
                                   "game/airfield/Hangar"};
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("templates/game/areas"))
        if (file->name.find("/Area_") != std::string::npos)
            names.push_back(file->name);
    const auto activeUpTo = [](const Engine::SceneObject& root, const Engine::SceneObject& object) {
        for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
            if (!at->GetSceneObject().ActiveSelf())
                return false;
            if (&at->GetSceneObject() == &root)
                break;
        }
        return true;
    };
    std::size_t checked = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        std::vector<const Engine::SceneObject*> objects;
        for (const auto* building : Below<Game::Building>(*root)) {
            objects.push_back(&building->GetSceneObject());
            for (const Game::BuildingLevel& level : building->Levels())
                for (const auto& shown : level.enableList)
                    if (shown)
                        objects.push_back(shown.Get());
        }
        for (const auto* each : Below<Game::Hangar>(*root))
            objects.push_back(&each->GetSceneObject());
        for (const Engine::SceneObject* object : objects) {
            EXPECT_TRUE(activeUpTo(*root, *object)) << object->Name() << " is authored switched off";
            ++checked;
        }
    }
    EXPECT_GE(checked, 13u * 2 + 8);
}

// The game finds these by type among the scene's roots, and builds money pop-ups itself.
TEST_F(BaseScene, ControllersSitOnRootObjectsAndNoMoneyPopUpIsPlaced) {
    Engine::Scene& scene = app.GetResources().LoadScene("Game");
    const auto onRoot = [](const Engine::Component& component) {
        return component.GetTransform().Parent() == nullptr;
    };
    const auto expectOnRoots = [&](const auto& found, const char* what) {
        EXPECT_FALSE(found.empty()) << "no " << what << " in the scene";
        for (const auto* each : found)
            EXPECT_TRUE(onRoot(*each)) << what << " on " << each->GetSceneObject().Name() << " is not a root";
    };
    expectOnRoots(InScene<Game::Bus>(scene), "Bus");
    expectOnRoots(InScene<Game::Airfield>(scene), "Airfield");
    expectOnRoots(InScene<Game::GameMenuController>(scene), "GameMenuController");
    expectOnRoots(InScene<Game::Tutorial::TutorialController>(scene), "TutorialController");
    expectOnRoots(InScene<Game::AdsController>(scene), "AdsController");
    expectOnRoots(InScene<Game::PrestigeBaseController>(scene), "PrestigeBaseController");
    expectOnRoots(InScene<Game::AchievementsFlyby>(scene), "AchievementsFlyby");
    expectOnRoots(InScene<Game::BuffUIController>(scene), "BuffUIController");
    EXPECT_TRUE(InScene<Game::CashUIFeedback>(scene).empty()) << "a money pop-up is placed in the scene";
    app.UnloadScene(scene);
}

} // namespace
