// The later training areas keep the rules the buildings rely on: a tap volume on layer 14, one level
// for each row of the capacity sheet, capacity acting through one more solo station a level or through
// one shared station, closed vehicle paths, and animator stations that show figures of their own.

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/SplinePath.h"
#include "game/world/activities/Activity.h"
#include "game/world/activities/AnimatorActivity.h"
#include "game/world/activities/ShootingActivity.h"
#include "game/world/activities/VehicleActivity.h"
#include "game/world/buildings/Building.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The root comes from a compile-time definition, so the tests find the content whatever directory
// they are run from.
std::filesystem::path ContentRoot() { return std::filesystem::path(VANTREL_SOURCE_DIR) / "content"; }

/// Rows of the capacity sheet, the header aside: one building level each.
int CapacityLevels() {
    // A sheet that cannot be opened gives no lines and so a result of -1. The level count is
    // compared as an int and can never equal that, so a missing sheet fails the test.
    std::ifstream sheet(ContentRoot() / "tables/idle/AreaCapacity.csv");
    int rows = 0;
    // A line of only spaces or a carriage return is not a level, so blank lines at the end of the
    // sheet do no harm. A header, six rows and one blank line count 7 here and return 6.
    for (std::string line; std::getline(sheet, line);)
        rows += line.find_first_not_of(" \r") != std::string::npos ? 1 : 0;
    return rows - 1;
}

// One training area under test. The name serves twice, as the template's file name below
// "game/areas/" and as the suffix of the test's own name.
struct AreaCase {
    const char* name;
    bool shared; // one station takes the whole group
};

// Each test runs once for every case in the list at the end, with a fresh application each time,
// so nothing loaded or reported for one area shows up in another's result.
class AreaStations : public ::testing::TestWithParam<AreaCase> {
protected:
    AreaStations() { app.UseContent(ContentRoot()); }

    // Throws on a missing template, since gtest's ASSERT macros only work in functions that return
    // void. The exception fails the running test, and callers can use the reference without a
    // check.
    const Engine::SceneObject& Area() {
        const Engine::SceneObject* area =
            app.GetResources().LoadTemplate(std::string("game/areas/") + GetParam().name);
        if (!area)
            throw std::runtime_error(std::string("no template ") + GetParam().name);
        return *area;
    }

    template <typename T>
    std::vector<T*> Below(const Engine::SceneObject& object) {
        std::vector<T*> found;
        object.GetComponentsInChildren(found, true);
        return found;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_P(AreaStations, TheRootIsATapVolumeOnTheBuildingsLayer) {
    const Engine::SceneObject& area = Area();
    EXPECT_EQ(area.Layer(), 14);
    EXPECT_NE(area.GetComponent<Engine::BoxCollider>(), nullptr);
    ASSERT_NE(area.GetComponent<Game::Building>(), nullptr);
    // Loading may record an error in the application and still hand back an object, so the
    // components being there is not enough.
    EXPECT_TRUE(app.Errors().empty());
}

TEST_P(AreaStations, EachLevelAddsASoloStationOrTheAreaHasOneSharedStation) {
    const Engine::SceneObject& area = Area();
    const Game::Building* building = area.GetComponent<Game::Building>();
    ASSERT_NE(building, nullptr);
    const auto& levels = building->Levels();
    ASSERT_EQ(static_cast<int>(levels.size()), CapacityLevels());
    const std::vector<Game::Activity*> stations = Below<Game::Activity>(area);
    ASSERT_FALSE(stations.empty());
    // The station each level switches on, if any.
    std::vector<const Engine::SceneObject*> switched;
    // Listed objects without an activity are passed over. Repeats are kept on purpose: a station
    // listed by two levels appears twice here, which the count in the solo branch below relies on.
    for (const auto& level : levels)
        for (const auto& object : level.enableList)
            if (object && object->GetComponent<Game::Activity>())
                switched.push_back(object.Get());
    // In a shared area just one level may switch the station. The other levels are free to list
    // objects that carry no activity.
    if (GetParam().shared) {
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_GT(stations.front()->NumberOfCharactersRequired(), 1)
            << "a shared station is authored for a group";
        // One switched station also proves that there is at least one level, which the calls to
        // front() below need.
        ASSERT_EQ(switched.size(), 1u);
        EXPECT_EQ(switched.front(), &stations.front()->GetSceneObject());
        ASSERT_FALSE(levels.front().enableList.empty());
        // The station has to be the first entry of the first level's list; being anywhere else in
        // that list fails.
        EXPECT_EQ(levels.front().enableList.front().Get(), switched.front()) << "the first level opens it";
        return;
    }
    // Together with the loop below this pairs levels and stations one to one: as many stations as
    // levels, one object a level, and no object used twice.
    EXPECT_EQ(stations.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_EQ(levels[i].enableList.size(), 1u) << "level " << i;
        const Engine::SceneObject* object = levels[i].enableList.front().Get();
        ASSERT_NE(object, nullptr) << "level " << i;
        const Game::Activity* station = object->GetComponent<Game::Activity>();
        ASSERT_NE(station, nullptr) << "level " << i << " opens no station";
        EXPECT_EQ(station->NumberOfCharactersRequired(), 1) << "level " << i;
        // With the lists [A], [B], [A], station A is counted twice, so levels 0 and 2 both fail
        // and are both named.
        EXPECT_EQ(std::count(switched.begin(), switched.end(), object), 1)
            << "level " << i << " repeats a station";
    }
}

TEST_P(AreaStations, VehiclesDriveClosedPathsAndAnimatorPropsShowFiguresOfTheirOwn) {
    const Engine::SceneObject& area = Area();
    for (const Game::VehicleActivity* station : Below<Game::VehicleActivity>(area)) {
        // Only paths below the station's own object count, so a path placed elsewhere in the area
        // does not satisfy this. An area without vehicle stations skips the loop and passes.
        const auto paths = Below<Engine::SplinePath>(station->GetSceneObject());
        ASSERT_FALSE(paths.empty()) << station->GetSceneObject().Name();
        for (const Engine::SplinePath* path : paths) {
            EXPECT_TRUE(path->Closed()) << station->GetSceneObject().Name();
            EXPECT_GT(path->Points().size(), 3u);
        }
    }
    for (const Game::AnimatorActivity* station : Below<Game::AnimatorActivity>(area)) {
        ASSERT_NE(station->GetAnimator(), nullptr) << station->GetSceneObject().Name();
        // The recruits vanish into the prop, so something below its animator stands in for them.
        const auto figures = Below<Engine::ModelRenderer>(station->GetAnimator()->GetSceneObject());
        // One match is enough, and it is sought in the name of the object that carries the
        // renderer, not of its parents. Case matters: "Rider_2" passes and "rider" does not.
        const bool person =
            std::any_of(figures.begin(), figures.end(), [](const Engine::ModelRenderer* model) {
                return model->GetSceneObject().Name().find("Rider") != std::string::npos ||
                       model->GetSceneObject().Name().find("Figure") != std::string::npos;
            });
        EXPECT_TRUE(person) << station->GetSceneObject().Name() << " shows nobody in place of its recruits";
    }
}

// Six cases and three tests make eighteen runs. An area is covered only once it is listed here,
// and its flag picks the branch of the station test. gtest wants the generated names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    LaterAreas, AreaStations,
    ::testing::Values(AreaCase{"Area_Firefighting", true}, AreaCase{"Area_EjectionSeat", false},
                      AreaCase{"Area_BombAssembly", false}, AreaCase{"Area_FreeFalling", true},
                      AreaCase{"Area_DroneFlightSchool", false}, AreaCase{"Area_HelicopterRappel", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
