/*
 * Reduces the authored rows to the entries in use: Null mission slots and objectives named "null"
 * are dropped, while order and repeated ids are kept. Slots 5, Null, 5 give two entries, which
 * later become missions 0 and 1.
 */
#include "game/war/WarData.h"

namespace Game {

std::vector<MissionId> WarAreaRow::AreaMissionIds() const {
    std::vector<MissionId> ids;
    for (MissionId id : missions)
        if (id != MissionId::Null)
            ids.push_back(id);
    return ids;
}

std::vector<std::string> WarRow::ObjectiveIds() const {
    std::vector<std::string> ids;
    if (secondaryObjectiveId != "null")
        ids.push_back(secondaryObjectiveId);
    if (primaryObjectiveId != "null")
        ids.push_back(primaryObjectiveId);
    return ids;
}

std::vector<MissionId> ObjectiveRow::ObjectiveMissionIds() const {
    std::vector<MissionId> ids;
    for (MissionId id : missions)
        if (id != MissionId::Null)
            ids.push_back(id);
    return ids;
}

} // namespace Game
