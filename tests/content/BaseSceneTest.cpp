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
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/offers/AdsController.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/entrance/Bus.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/levels/CashUIFeedback.h"
#include "game/world/queues/Queue.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {

constexpr int BuildingLayer = 14;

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
    for (const auto* ads : InScene<Game::AdsController>(scene))
        EXPECT_TRUE(onRoot(*ads)) << "AdsController on " << ads->GetSceneObject().Name() << " is not a root";
    EXPECT_TRUE(InScene<Game::CashUIFeedback>(scene).empty()) << "a money pop-up is placed in the scene";
    app.UnloadScene(scene);
}

} // namespace
