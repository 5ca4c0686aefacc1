/*
 * Checks two calculations behind the war map: which spots reinforce a target, and where an
 * aircraft stands along its route. The reinforcement cases take a list from Field, some of them
 * altering it, and compare the indices that Reinforcers returns. List order therefore matters: the
 * city is index 0 and added spots go at the end.
 */
#include "game/war/WarMapLayout.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using WarMapLayout::Reinforcers;
using WarMapLayout::Spot;

// A city with two fighter squadrons and an infantry company about it, on a 1080-wide screen.
std::vector<Spot> Field(float squadronDistance) {
    // Distances from the city are squadronDistance, 280, 700 and about 28, so the argument alone
    // moves the squadron across the edge at 300.
    return {
        {MissionId::M_Cap_City_01, "area_a", false, {500, 500}},
        {MissionId::M_Atk_BasicFighters_01, "area_a", true, {500 + squadronDistance, 500}},
        {MissionId::M_Atk_LightInfantry_01, "area_b", true, {500, 780}},  // another area, in reach
        {MissionId::M_Atk_LightInfantry_01, "area_a", true, {500, 1200}}, // its own area, out of reach
        {MissionId::M_Rec_Low_01, "area_a", false, {520, 520}},           // near, but no unit
    };
}

TEST(WarMapLayout, UnitsReinforceByTheirDistanceOnTheScreenNotByTheirArea) {
    EXPECT_EQ(Reinforcers(Field(250), 0, 1080), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(Reinforcers(Field(300), 0, 1080), (std::vector<std::size_t>{1, 2})) << "the edge is in reach";
    EXPECT_EQ(Reinforcers(Field(301), 0, 1080), (std::vector<std::size_t>{2}));
}

TEST(WarMapLayout, TheRangeIsMeasuredOnA1080WideScreen) {
    std::vector<Spot> spots = Field(400);
    EXPECT_EQ(Reinforcers(spots, 0, 1080), (std::vector<std::size_t>{2}));
    for (Spot& spot : spots)
        spot.position *= 2.0f; // the same layout on a screen twice as wide
    // Doubled, the squadron is 800 away and the company 560; on a 2160-wide screen these count as
    // 400 and 280, so the result stays the same.
    EXPECT_EQ(Reinforcers(spots, 0, 2160), (std::vector<std::size_t>{2}));
    EXPECT_EQ(Reinforcers(Field(400), 0, 2160), (std::vector<std::size_t>{1, 2})) << "400 / 2 = 200";
}

TEST(WarMapLayout, AUnitNearTwoMarkersOfTheTargetComesOnceAndNoneReinforcesItsOwnKind) {
    std::vector<Spot> spots = Field(100);
    spots.push_back({MissionId::M_Cap_City_01, "area_a", false, {650, 500}}); // the city's second marker
    // It stands 50 from the second marker (30 across, 40 up) and about 126 from the first, in
    // reach of both, yet index 6 may appear once.
    spots.push_back({MissionId::M_Atk_BasicFighters_01, "area_a", true, {620, 540}});
    EXPECT_EQ(Reinforcers(spots, 0, 1080), (std::vector<std::size_t>{1, 2, 6}));
    // The company is about 297 from this squadron, so it still counts.
    EXPECT_EQ(Reinforcers(spots, 1, 1080), (std::vector<std::size_t>{2}))
        << "a squadron is not reinforced by its own kind";
    // An index past the end of the list gives an empty result.
    EXPECT_TRUE(Reinforcers(spots, 99, 1080).empty());
}

TEST(WarMapLayout, AFlightMovesFromItsBaseToItsTargetWithItsNoseAlongTheWay) {
    // Progress below 0 is held at the start and above 1 at the target; the angle still follows the
    // route, 45 degrees for equal x and y.
    const auto start = WarMapLayout::Flight({0, 0}, {100, 100}, -1);
    EXPECT_EQ(start.position, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(start.angle, 45);
    const auto half = WarMapLayout::Flight({0, 0}, {-100, 0}, 0.5f);
    EXPECT_EQ(half.position, glm::vec2(-50, 0));
    EXPECT_FLOAT_EQ(half.angle, 180);
    EXPECT_EQ(WarMapLayout::Flight({0, 0}, {0, -80}, 2).position, glm::vec2(0, -80));
}

} // namespace
} // namespace Game
