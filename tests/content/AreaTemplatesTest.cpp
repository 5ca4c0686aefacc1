// Every training area's template keeps the rules the buildings' code relies on: a tap volume on the
// buildings' layer, one visual level per row of the capacity sheet with capacity acting through
// stations, reachable stations, closed vehicle paths and gyroscopes with renderers of their own.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/CsvReader.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/SplinePath.h"
#include "game/world/activities/Activity.h"
#include "game/world/activities/AnimatorActivity.h"
#include "game/world/activities/VehicleActivity.h"
#include "game/world/buildings/Building.h"
#include "game/world/queues/Queue.h"
#include "idle/rows/AreaId.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int BuildingLayer = 14;
constexpr float AgentRadius = 0.25f; // metres a walker keeps from an obstacle

std::filesystem::path ContentRoot() { return std::filesystem::path(VANTREL_SOURCE_DIR) / "content"; }

// Unlike a suite with a fixed list of cases, each test here walks over every area template in the
// index, so a new area is checked as soon as its file exists. SCOPED_TRACE adds the template's
// name to each failure. A failed ASSERT ends the whole test, so the areas after it are not checked
// in that run.
class AreaTemplates : public ::testing::Test {
protected:
    AreaTemplates() { app.UseContent(ContentRoot()); }

    /// The names of the area templates, "templates/game/areas/Area_X".
    std::vector<std::string> AreaNames() {
        std::vector<std::string> names;
        // The folder may hold other templates too; only names with "/Area_" in them are held to
        // the rules.
        for (const Engine::Content::Resource* file : app.GetResources().Index().List("templates/game/areas"))
            if (file->name.find("/Area_") != std::string::npos)
                names.push_back(file->name);
        return names;
    }

    // "templates/game/areas/Area_Gyroscope" gives "Area_Gyroscope". A name without a slash comes
    // back whole, because npos + 1 wraps round to 0.
    static std::string AreaOf(const std::string& name) { return name.substr(name.rfind('/') + 1); }

    template <typename T>
    static std::vector<T*> Below(const Engine::SceneObject& root) {
        std::vector<T*> found;
        root.GetComponentsInChildren(found, true);
        return found;
    }

    /// Whether a walker standing at `point` would be inside one of the obstacle boxes.
    static const Engine::BoxCollider* Blocking(const Engine::SceneObject& root, glm::vec3 point) {
        // Returns the first obstacle that holds the point, or null when the point is clear.
        for (const Engine::BoxCollider* box : Below<Engine::BoxCollider>(root)) {
            if (!box->IsObstacle())
                continue;
            // The point is taken into the box's own space, so a turned box is tested along its own
            // sides. The 1 in the fourth place makes the box's position count as well as its
            // rotation.
            const glm::vec3 local =
                glm::vec3(glm::inverse(box->GetTransform().LocalToWorld()) * glm::vec4(point, 1));
            const glm::vec3 offset = glm::abs(local - box->Centre());
            // The box grows by the walker's radius on each side. A box 2 wide has a half width of
            // 1.25, so a point 1.2 from its centre is blocked and one 1.3 away is clear.
            const glm::vec3 half = box->size * 0.5f + AgentRadius;
            // Height is left out, so a box blocks the ground below and above it. A point exactly
            // on the grown edge counts as clear.
            if (offset.x < half.x && offset.z < half.z)
                return box;
        }
        return nullptr;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(AreaTemplates, EveryAreaIsATappableBuildingOfItsOwnArea) {
    const std::vector<std::string> names = AreaNames();
    // The other tests loop over the same list and would pass with nothing checked if it were
    // empty; this is where too short a list is caught.
    ASSERT_GE(names.size(), 7u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Layer(), BuildingLayer);
        const auto* collider = root->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        // The tap volume must not carry the flag by which Blocking picks out the boxes that stand
        // in a walker's way.
        EXPECT_FALSE(collider->IsObstacle());
        const auto* building = root->GetComponent<Game::Building>();
        ASSERT_NE(building, nullptr);
        // The id set in the building has to match the file's name, so a template copied for a new
        // area fails until its id is changed as well.
        EXPECT_EQ(Template::Name(building->GetAreaId()), AreaOf(name));
        EXPECT_FALSE(Below<Game::Activity>(*root).empty());
        EXPECT_EQ(Below<Game::Queue>(*root).size(), 1u);
        EXPECT_EQ(Below<Game::BuildingExit>(*root).size(), 1u);
    }
}

// The sheet sells one capacity step per row; each has to show something and add a recruit, either
// through a solo station of its own level or through a shared station that takes one more.
TEST_F(AreaTemplates, EveryCapacityLevelShowsAStepAndAddsARecruit) {
    const std::size_t rows =
        Engine::Content::CsvReader::Read(ContentRoot() / "tables/idle/AreaCapacity.csv").RowCount();
    for (const std::string& name : AreaNames()) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        const auto& levels = root->GetComponent<Game::Building>()->Levels();
        EXPECT_EQ(levels.size(), rows);
        // One set for all levels of the area: insert reports false for an object already in it, so
        // an object listed in levels 1 and 4 fails at level 4, and one listed twice in a single
        // level fails too.
        std::set<const Engine::SceneObject*> enabled;
        for (const Game::BuildingLevel& level : levels) {
            EXPECT_FALSE(level.enableList.empty());
            for (const auto& object : level.enableList) {
                // An empty reference ends the test here, before the next line asks it for its
                // name.
                ASSERT_TRUE(object);
                EXPECT_TRUE(enabled.insert(object.Get()).second) << object->Name() << " is in two levels";
            }
        }
        const std::vector<Game::Activity*> stations = Below<Game::Activity>(*root);
        // One station that takes a group makes the whole area count as shared, which lifts the
        // demand for a solo station per row at the end of the loop.
        const bool shared = std::any_of(stations.begin(), stations.end(), [](const Game::Activity* s) {
            return s->NumberOfCharactersRequired() > 1;
        });
        std::size_t levelled = 0;
        for (const Game::Activity* station : stations) {
            // A station that no level switches would be there before it is paid for.
            const bool switched =
                std::any_of(enabled.begin(), enabled.end(), [&](const Engine::SceneObject* o) {
                    return &station->GetSceneObject() == o ||
                           station->GetTransform().IsChildOf(o->GetTransform());
                });
            EXPECT_TRUE(switched) << station->GetSceneObject().Name() << " is shown by no level";
            levelled += switched ? 1 : 0;
        }
        if (!shared) {
            // This counts stations and not levels, so a level may open two: with 5 rows, 6
            // stations pass and 4 fail.
            EXPECT_GE(levelled, rows) << "solo stations only, so each row needs one of its own";
        }
    }
}

TEST_F(AreaTemplates, StationsQueuesAndExitsAreClearOfObstacles) {
    for (const std::string& name : AreaNames()) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        // Stations, queues and ways out are gathered as plain transforms so that one loop can test
        // them all. Of a queue only its own origin is tested here; the places along its line are
        // tested in the game scene by EveryQueuePlaceIsOnTheWalkingSurfaceAndCanBeReached.
        std::vector<const Engine::Transform*> places;
        for (const Game::Activity* station : Below<Game::Activity>(*root))
            places.push_back(&station->GetTransform());
        for (const Game::Queue* queue : Below<Game::Queue>(*root))
            places.push_back(&queue->GetTransform());
        for (const Game::BuildingExit* exit : Below<Game::BuildingExit>(*root))
            places.push_back(&exit->GetTransform());
        for (const Engine::Transform* place : places) {
            const glm::vec3 at = place->Position();
            // The failure does not stop the loop, so one run lists every blocked place of every
            // area.
            if (const Engine::BoxCollider* box = Blocking(*root, at))
                ADD_FAILURE() << place->GetSceneObject().Name() << " at (" << at.x << ", " << at.z
                              << ") is inside obstacle " << box->GetSceneObject().Name();
        }
    }
}

TEST_F(AreaTemplates, GyroscopesHaveFourRenderersAndVehiclePathsAreClosed) {
    for (const std::string& name : AreaNames()) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        if (AreaOf(name) == "Area_Gyroscope") {
            for (const Game::Activity* station : Below<Game::Activity>(*root)) {
                // The four renderers are counted for each station by itself, so one well-furnished
                // gyroscope cannot make up for a bare one.
                EXPECT_GE(Below<Engine::ModelRenderer>(station->GetSceneObject()).size(), 4u)
                    << station->GetSceneObject().Name();
            }
        }
        // This has to stay below the gyroscope check, since it goes on to the next area and would
        // skip that check wherever there are no vehicles.
        if (Below<Game::VehicleActivity>(*root).empty())
            continue;
        // Paths are sought in the whole area here, so one may lie beside its station; every path
        // found must be closed.
        const std::vector<Engine::SplinePath*> paths = Below<Engine::SplinePath>(*root);
        EXPECT_FALSE(paths.empty());
        for (const Engine::SplinePath* path : paths)
            EXPECT_TRUE(path->Closed()) << path->GetSceneObject().Name();
    }
}

// A prop's animator starts a run with its first parameter and is told how many it carries.
TEST_F(AreaTemplates, AnimatorStationsHaveAStartTriggerAndTheCountOfRecruits) {
    for (const std::string& name : AreaNames()) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* root = app.GetResources().LoadTemplate(name);
        ASSERT_NE(root, nullptr);
        for (const Game::AnimatorActivity* station : Below<Game::AnimatorActivity>(*root)) {
            const Engine::Animator* animator = station->GetAnimator();
            ASSERT_NE(animator, nullptr) << station->GetSceneObject().Name();
            // The controller is read on the next line, so a station without one has to end the
            // test here.
            ASSERT_NE(animator->Controller(), nullptr) << station->GetSceneObject().Name();
            const auto& parameters = animator->Controller()->Parameters();
            ASSERT_FALSE(parameters.empty());
            // The order of the controller's parameters matters: one added ahead of the start
            // trigger fails here, even if the trigger is still in the list.
            EXPECT_EQ(parameters.front().type, Engine::ParameterType::Trigger);
            // Name and type have to match on the same parameter, so a float called "characters"
            // does not count.
            const bool counts = std::any_of(parameters.begin(), parameters.end(), [](const auto& p) {
                return p.name == "characters" && p.type == Engine::ParameterType::Int;
            });
            EXPECT_TRUE(counts) << "no int 'characters' on " << station->GetSceneObject().Name();
            EXPECT_NE(station->CharacterPosition(), nullptr) << station->GetSceneObject().Name();
        }
    }
}

} // namespace
