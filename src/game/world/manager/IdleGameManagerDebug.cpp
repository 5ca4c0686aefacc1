// The game's own debug switches: filling a base at once, for tools and tests ("cheat UnlockAllAreas",
// "cheat UpgradeAllAreas 1"). Nothing in the game throws them.

#include "core/logging/DebugManager.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/text/NumberFormat.h"
#include "engine/world/SplinePath.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/tutorial/TutorialController.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/manager/IdleGameManager.h"
#include "ui/widgets/camera/SceneMovers.h"

#include <algorithm>

namespace Game {

namespace {

// Returns the first Entrance met in the walk, or null when no scene object has one. The callback
// returns nothing, so it can't stop the walk; the check on found keeps later objects from
// replacing the first match.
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

// Out-of-range numbers are pulled to the nearest end instead of being refused: "1.5" gives 1 and
// "-0.2" gives 0. Text that doesn't parse as a number throws, with the text quoted in the message.
float Fraction(const std::string& text) {
    double value = 0;
    if (!Engine::TryParseDouble(text, value))
        throw Engine::ArgumentError("UpgradeAllAreas takes a fraction from 0 to 1, not \"" + text + "\"");
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// Checks only that the text is a whole number, not its sign or size, so a caller that needs a
// positive count must test for it. The option name is passed in so that the error tells which
// switch was misused.
int WholeNumber(const std::string& option, const std::string& text) {
    int value = 0;
    if (!Engine::TryParseInt(text, value))
        throw Engine::ArgumentError(option + " takes a whole number, not \"" + text + "\"");
    return value;
}

// The match is exact and case-sensitive: "on" and "1" are taken, while "True" or an empty text
// throws.
bool Flag(const std::string& option, const std::string& text) {
    if (text == "true" || text == "1" || text == "on")
        return true;
    if (text == "false" || text == "0" || text == "off")
        return false;
    throw Engine::ArgumentError(option + " takes true or false, not \"" + text + "\"");
}

// Looked up anew on each call, so no pointer to the camera is kept between uses of the option.
// Null when no scene object has a PanCamera.
PanCamera* FindPanCamera() {
    PanCamera* found = nullptr;
    Engine::Application::Current().ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            if (!found)
                found = object.GetComponent<PanCamera>();
        },
        false);
    return found;
}

} // namespace

// Buildings, gates and hangars are unlocked in turn. Each owner is tested on its own, so a missing
// one is passed over and the others are still filled.
void IdleGameManager::DebugUnlockAllAreas() {
    if (Game::BuildingsController* buildings = BuildingsController())
        buildings->DebugUnlockAllAreas();
    if (Entrance* entrance = FindEntrance())
        entrance->DebugUnlockAllGates();
    if (Airfield* field = GetAirfield())
        field->DebugUnlockAllHangars();
}

// The same fraction goes to all three owners unchanged. It isn't clamped here; the debug option
// does that through Fraction before calling, and any other caller must keep it within 0 to 1.
void IdleGameManager::DebugUpgradeAllAreas(float fraction) {
    if (Game::BuildingsController* buildings = BuildingsController())
        buildings->DebugUpgradeAllAreas(fraction);
    if (Entrance* entrance = FindEntrance())
        entrance->DebugUpgradeAllGates(fraction);
    if (Airfield* field = GetAirfield())
        field->DebugUpgradeAllHangars(fraction);
}

void IdleGameManager::RegisterGameDebugOptions() {
    Torvane::DebugManager* debug =
        GetInitialiser() ? GetInitialiser()->GetManager<Torvane::DebugManager>() : nullptr;
    // Returning here leaves gameDebugOptionNames as it was, so nothing is listed for removal that
    // was not added.
    if (!debug)
        return;
    // The handlers are stored in the debug manager and may be called long after this method
    // returns. They capture this reference instead of a bare this and test Get() on each call, so
    // a switch thrown once the manager is gone does nothing.
    const Engine::Ref<IdleGameManager> self(*this);
    debug->AddOption({{"Game/UnlockAllAreas"},
                      [self](const std::string&) {
                          if (IdleGameManager* live = self.Get())
                              live->DebugUnlockAllAreas();
                      },
                      {}});
    // The text is parsed before DebugUpgradeAllAreas is entered, so bad input throws with no area
    // changed.
    debug->AddOption({{"Game/UpgradeAllAreas"},
                      [self](const std::string& value) {
                          if (IdleGameManager* live = self.Get())
                              live->DebugUpgradeAllAreas(Fraction(value));
                      },
                      {}});
    // The war's: the current war won at once, every errand back, new errands now.
    const auto war = [self](void (WarManager::*action)()) {
        // Turns a WarManager method without arguments into an option handler. The text given with
        // the option is ignored, and the call is dropped unless the war manager exists and is set
        // up.
        return [self, action](const std::string&) {
            if (IdleGameManager* live = self.Get())
                if (Game::WarManager* manager = live->WarManager(); manager && manager->IsSetUp())
                    (manager->*action)();
        };
    };
    debug->AddOption({{"Game/CompleteCurrentWar"}, war(&WarManager::WarComplete), {}});
    debug->AddOption({{"Game/AutoCompleteMissions"}, war(&WarManager::DebugAutoCompleteDispatches), {}});
    debug->AddOption({{"Game/RefreshDispatches"}, war(&WarManager::DebugRefreshDispatches), {}});
    // The rest: counts, the camera, the menus, the tutorial and the meters.
    const auto live = [self](std::function<void(IdleGameManager&, const std::string&)> action) {
        // The handler keeps its own copies of the reference and the action, since both outlive the
        // registering call. The action gets a reference because the null test has already been
        // made here.
        return [self, action](const std::string& value) {
            if (IdleGameManager* manager = self.Get())
                action(*manager, value);
        };
    };
    // Raises SoldierGraduated with the given number for its subscribers; OnGraduate isn't called
    // and no count is stored here.
    debug->AddOption({{"Game/SetGraduatesTrained"},
                      live([](IdleGameManager& m, const std::string& value) {
                          m.SoldierGraduated.Invoke(WholeNumber("SetGraduatesTrained", value));
                      }),
                      {}});
    for (const bool smooth : {false, true}) {
        const std::string name = smooth ? "SetRotateCameraSmooth" : "SetRotateCamera";
        // The name is captured by value because the string belongs to one turn of the loop, while
        // the handler lives on.
        debug->AddOption({{"Game/" + name},
                          live([name, smooth](IdleGameManager& m, const std::string& value) {
                              const int seconds = WholeNumber(name, value);
                              // Zero or a negative number parses but starts no turn. With "3", the
                              // smooth option starts RotateCamera(3, true), which runs as a
                              // routine over the following frames.
                              if (seconds > 0)
                                  m.StartRoutine(m.RotateCamera(static_cast<float>(seconds), smooth));
                          }),
                          {}});
    }
    debug->AddOption({{"Game/FlushUI"},
                      live([](IdleGameManager& m, const std::string&) {
                          if (Game::GameMenuController* menus = m.GameMenuController())
                              menus->FlushUI();
                      }),
                      [] { return std::string("true"); }});
    debug->AddOption({{"Game/SkipTutorial"},
                      live([](IdleGameManager& m, const std::string&) {
                          if (Tutorial::TutorialController* tutorial = m.TutorialController())
                              tutorial->SkipAll();
                      }),
                      {}});
    debug->AddOption({{"Game/CameraPan"},
                      live([](IdleGameManager&, const std::string& value) {
                          float seconds = 0;
                          if (!Engine::TryParseFloat(value, seconds))
                              throw Engine::ArgumentError("CameraPan takes seconds, not \"" + value + "\"");
                          if (PanCamera* pan = FindPanCamera())
                              pan->SetDuration(seconds);
                      }),
                      [] {
                          // Reads the duration from the camera itself, so it shows changes made
                          // elsewhere too; the text is empty when there is no camera.
                          PanCamera* pan = FindPanCamera();
                          return pan ? Engine::FormatNumber(pan->Duration()) : std::string();
                      }});
    debug->AddOption({{"Game/ShowProgress"},
                      live([](IdleGameManager& m, const std::string& value) {
                          // Flag throws before the assignment, so bad text leaves the setting
                          // alone. The field is set even when no meter is found, and
                          // ShowProgress() then reports the new value.
                          m.showProgress = Flag("ShowProgress", value);
                          const auto meters = m.App().FindAll<ProgressMeter>(true);
                          if (!meters.empty())
                              meters.front()->ToggleProgressHolder(m.showProgress);
                      }),
                      [self] {
                          const IdleGameManager* manager = self.Get();
                          return std::string(manager && manager->showProgress ? "true" : "false");
                      }});
    // Must name each option added above, including both made in the loop: removal goes by this
    // list alone, so an option left out would stay registered.
    gameDebugOptionNames = {"Game/UnlockAllAreas",
                            "Game/UpgradeAllAreas",
                            "Game/CompleteCurrentWar",
                            "Game/AutoCompleteMissions",
                            "Game/RefreshDispatches",
                            "Game/SetGraduatesTrained",
                            "Game/SetRotateCamera",
                            "Game/SetRotateCameraSmooth",
                            "Game/FlushUI",
                            "Game/SkipTutorial",
                            "Game/CameraPan",
                            "Game/ShowProgress"};
}

void IdleGameManager::UnregisterGameDebugOptions() {
    Torvane::DebugManager* debug =
        GetInitialiser() ? GetInitialiser()->GetManager<Torvane::DebugManager>() : nullptr;
    // Without a debug manager the names are still cleared. A second call finds an empty list and
    // does nothing.
    for (const std::string& name : gameDebugOptionNames)
        if (debug)
            debug->RemoveOption(name);
    gameDebugOptionNames.clear();
}

} // namespace Game
