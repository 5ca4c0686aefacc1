/*
 * Picks a reward's sprite by searching its identifier for words, from the most specific to the
 * most general, and describes the sprite fields to the type system.
 */
#include "data/rows/DailyRVData.h"

#include "engine/types/Register.h"

namespace Torvane {

std::string DailyRVData::GetRewardSprite(std::string_view id) const {
    const auto has = [id](std::string_view word) { return id.find(word) != std::string_view::npos; };
    // These tests come first because their words overlap with later ones: "war_earnings" must give
    // WarEarnings, not Earnings. With no inner match the search goes on, so "war_gate" gives
    // GateSpeed.
    if (has("war")) {
        if (has("earnings"))
            return WarEarnings;
        if (has("speed"))
            return WarBoatSpeed;
        if (has("cap"))
            return WarBoatCapacity;
    }
    if (has("gate"))
        return GateSpeed;
    // Tested before the plain "earnings", so that "raid_earnings" gives RaidEarnings.
    if (has("raid"))
        return RaidEarnings;
    if (has("earnings"))
        return Earnings;
    if (has("areaspeed"))
        return AreaSpeedUp;
    if (has("walkspeed"))
        return WalkSpeedUp;
    if (has("busseats"))
        return BoatSeats;
    return {};
}

void DailyRVData::Describe(Engine::TypeBuilder<DailyRVData>& type) {
    type.Field("WarEarnings", &DailyRVData::WarEarnings)
        .Field("RaidEarnings", &DailyRVData::RaidEarnings)
        .Field("WarBoatSpeed", &DailyRVData::WarBoatSpeed)
        .Field("WarBoatCapacity", &DailyRVData::WarBoatCapacity)
        .Field("Earnings", &DailyRVData::Earnings)
        .Field("AreaSpeedUp", &DailyRVData::AreaSpeedUp)
        .Field("BoatSeats", &DailyRVData::BoatSeats)
        .Field("WalkSpeedUp", &DailyRVData::WalkSpeedUp)
        .Field("GateSpeed", &DailyRVData::GateSpeed);
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::DailyRVData)
