// The game's own debug switches: filling a base at once, for tools and tests ("cheat UnlockAllAreas",
// "cheat UpgradeAllAreas 1"). Nothing in the game throws them.

#include "core/logging/DebugManager.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/text/NumberFormat.h"
#include "game/war/WarManager.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/manager/IdleGameManager.h"

#include <algorithm>

namespace Game {

namespace {

Entrance* FindEntrance() {
    Entrance* found = nullptr;
    Engine::Application::Current().ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            if (!found)
                found = object.GetComponent<Entrance>();
        },
        false);
    return found;
}

float Fraction(const std::string& text) {
    double value = 0;
    if (!Engine::TryParseDouble(text, value))
        throw Engine::ArgumentError("UpgradeAllAreas takes a fraction from 0 to 1, not \"" + text + "\"");
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

void IdleGameManager::DebugUnlockAllAreas() {
    if (Game::BuildingsController* buildings = BuildingsController())
        buildings->DebugUnlockAllAreas();
    if (Entrance* entrance = FindEntrance())
        entrance->DebugUnlockAllGates();
}

void IdleGameManager::DebugUpgradeAllAreas(float fraction) {
    if (Game::BuildingsController* buildings = BuildingsController())
        buildings->DebugUpgradeAllAreas(fraction);
    if (Entrance* entrance = FindEntrance())
        entrance->DebugUpgradeAllGates(fraction);
}

void IdleGameManager::RegisterGameDebugOptions() {
    Torvane::DebugManager* debug =
        GetInitialiser() ? GetInitialiser()->GetManager<Torvane::DebugManager>() : nullptr;
    if (!debug)
        return;
    const Engine::Ref<IdleGameManager> self(*this);
    debug->AddOption({{"Game/UnlockAllAreas"},
                      [self](const std::string&) {
                          if (IdleGameManager* live = self.Get())
                              live->DebugUnlockAllAreas();
                      },
                      {}});
    debug->AddOption({{"Game/UpgradeAllAreas"},
                      [self](const std::string& value) {
                          if (IdleGameManager* live = self.Get())
                              live->DebugUpgradeAllAreas(Fraction(value));
                      },
                      {}});
    // The war's: the current war won at once, every errand back, new errands now.
    const auto war = [self](void (WarManager::*action)()) {
        return [self, action](const std::string&) {
            if (IdleGameManager* live = self.Get())
                if (Game::WarManager* manager = live->WarManager(); manager && manager->IsSetUp())
                    (manager->*action)();
        };
    };
    debug->AddOption({{"Game/CompleteCurrentWar"}, war(&WarManager::WarComplete), {}});
    debug->AddOption({{"Game/AutoCompleteMissions"}, war(&WarManager::DebugAutoCompleteDispatches), {}});
    debug->AddOption({{"Game/RefreshDispatches"}, war(&WarManager::DebugRefreshDispatches), {}});
    gameDebugOptionNames = {"Game/UnlockAllAreas", "Game/UpgradeAllAreas", "Game/CompleteCurrentWar",
                            "Game/AutoCompleteMissions", "Game/RefreshDispatches"};
}

void IdleGameManager::UnregisterGameDebugOptions() {
    Torvane::DebugManager* debug =
        GetInitialiser() ? GetInitialiser()->GetManager<Torvane::DebugManager>() : nullptr;
    for (const std::string& name : gameDebugOptionNames)
        if (debug)
            debug->RemoveOption(name);
    gameDebugOptionNames.clear();
}

} // namespace Game
