/*
 * Takes a snapshot of the world and turns it into text. ReadWorld walks the scene objects once,
 * tallying the characters and collecting the buildings controllers, then goes through the
 * controllers' buildings to list what each open gate or working area has served. The served
 * numbers come from the CharacterRoster, looked up by area id. ToJson needs nothing but the
 * finished report, so it can run at any later time.
 */
#include "app/drive/WorldQuery.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeInfo.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/characters/CharacterRoster.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/queues/Queue.h"
#include "idle/rows/AreaId.h"

#include <fmt/format.h>

namespace App {

namespace {

using Game::Character;

// Indexed by the number of a character's CurrentState, so the order here must follow that
// enumeration: state 2 reads as "Queueing".
constexpr std::array StateNames{"Idle",     "ReachingQueue",   "Queueing",     "Engaging",
                                "Training", "ExitingBuilding", "ExitingWorld", "WalkingOff"};

// An area id beyond the roster's table counts as having served 0.
std::uint64_t Served(Engine::Application& app, Template::AreaId area) {
    const auto& served = Game::CharacterRoster::Of(app).served;
    const auto index = static_cast<std::size_t>(area);
    return index < served.size() ? served[index] : 0;
}

} // namespace

WorldReport ReadWorld(Engine::Application& app) {
    WorldReport report;
    std::array<std::size_t, StateNames.size()> counts{};
    std::vector<Game::BuildingsController*> controllers;
    app.ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            if (auto* controller = object.GetComponent<Game::BuildingsController>())
                controllers.push_back(controller);
            const auto* character = object.GetComponent<Character>();
            if (!character || !character->Enabled() || character->SelfDestroying())
                return;
            ++report.people;
            const auto state = static_cast<std::size_t>(character->CurrentState());
            // A state without a name here still counts in `people` but in no entry of `states`, so
            // the states may add up to less than the people.
            if (state < counts.size())
                ++counts[state];
            if (character->SecondsWithoutProgress() > StuckSeconds) {
                const glm::vec3 at = character->GetTransform().Position();
                // Gives for example "Queueing at (3.2, -7.0)" for state 2 at x 3.21, z -7.04.
                report.stuck.push_back(fmt::format("{} at ({:.1f}, {:.1f})",
                                                   state < StateNames.size() ? StateNames[state] : "?", at.x,
                                                   at.z));
            }
        },
        false);
    // States that nobody is in are listed too, with 0, so the list has the same entries in each
    // report.
    for (std::size_t i = 0; i < counts.size(); ++i)
        report.states.emplace_back(StateNames[i], counts[i]);
    for (const Game::BuildingsController* controller : controllers) {
        for (const auto& building : controller->Buildings()) {
            if (!building)
                continue;
            if (dynamic_cast<const Game::Entrance*>(building.Get())) {
                const auto& gates = building->Queues();
                for (std::size_t i = 0; i < gates.size() && i < 10; ++i)
                    if (gates[i] && gates[i]->GetSceneObject().ActiveInHierarchy()) {
                        // The gate's id follows from its slot, so the gate ids must be
                        // consecutive: slot 2 is Gate_01 plus 2. A closed or empty slot is left
                        // out without shifting the later ones.
                        const auto gate = static_cast<Template::AreaId>(
                            static_cast<int>(Template::AreaId::Gate_01) + static_cast<int>(i));
                        report.working.push_back({Template::Name(gate), Served(app, gate)});
                    }
            } else if (building->BuildState() == Game::BuildingState::Built &&
                       !building->Activities().empty()) {
                report.working.push_back(
                    {Template::Name(building->GetAreaId()), Served(app, building->GetAreaId())});
            }
        }
    }
    report.objects = app.Objects().LiveCount();
    return report;
}

std::string ToJson(const WorldReport& report) {
    std::string states;
    for (const auto& [name, count] : report.states)
        states += fmt::format("{}\"{}\": {}", states.empty() ? "" : ", ", name, count);
    std::string working;
    for (const WorldReport::Part& part : report.working)
        working += fmt::format("{}\"{}\": {}", working.empty() ? "" : ", ", part.name, part.served);
    // At most eight walkers are written out, while "stuck" carries the full number: with 12 stuck
    // it says 12 and "stuck_first" holds eight texts.
    std::string stuck;
    for (std::size_t i = 0; i < report.stuck.size() && i < 8; ++i)
        stuck += fmt::format("{}\"{}\"", stuck.empty() ? "" : ", ", report.stuck[i]);
    return fmt::format(
        "{{\"people\": {}, \"objects\": {}, \"states\": {{{}}}, \"stuck\": {}, \"stuck_first\": "
        "[{}], \"served\": {{{}}}}}",
        report.people, report.objects, states, report.stuck.size(), stuck, working);
}

} // namespace App
