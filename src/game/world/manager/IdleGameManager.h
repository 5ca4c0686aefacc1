#pragma once

#include "core/managers/Manager.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class AchievementsFlyby;
class Airfield;
class Building;
class Bus;
class Character;
class EnvironmentLoader;
class Hangar;
class PanCamera;
class PrestigeBaseController;
class Queue;
enum class AircraftId;

/// The game's own manager: it loads the game scene, finds the world's controllers and sets them up
/// against the economy, gives a new player the first aircraft, routes taps on the world and gives
/// the economy the game's value, cost and time multipliers.
class IdleGameManager : public Torvane::Manager {
    VANTREL_TYPE(IdleGameManager, Torvane::Manager)
public:
    // Save keys.
    static constexpr const char* GameManagerCompletePassOutKey = "IdleGameManager_CompletePassOut";
    static constexpr const char* GameManagerNotCompletePassOutKey = "IdleGameManager_NotCompletePassOut";
    static constexpr const char* GameManagerUnlockActiveDurationKey = "IdleGameManager_UnlockActiveDuration";
    static constexpr const char* HangarUnlockedKey = "hangar_unlocked";
    static constexpr const char* HangarBeenUnlockedKey = "hangar_unlocked_ever";
    static constexpr const char* LoggedTutorialCompleteKey = "IdleGameManager_LoggedTutorialComplete";

    // Scene objects found at scene start.
    [[nodiscard]] Airfield* GetAirfield();
    [[nodiscard]] Bus* GetBus() const;
    [[nodiscard]] PrestigeBaseController* GetPrestigeBaseController() const;
    [[nodiscard]] EnvironmentLoader* GetEnvironmentLoader() const;
    [[nodiscard]] bool GetIsGameReady() const { return GameReady; }

    // Operations for the rest of the game.
    [[nodiscard]] bool BlockingMenusOpen() const;
    void SetUIButtonsEnabled(bool enable);
    void CloseAllMenus();
    void ShowWarButtonAndTutorial();
    void ShowDispatch();
    void SetDominationMultiplier();
    void DisplayEarnEffect();
    void UpdateAchievementSelector(bool state);
    void SetBuildBadge(int count);
    void HangarMenuClosed();
    void OpenHangarMenu(AircraftId aircraft);
    void OpenRushConstructionPopUp(Hangar& hangar);
    /// Routes a tap at a screen point (pixels from the lower left) to what was tapped.
    void Tap(float screenX, float screenY);
    /// A full turn of the camera about the vertical axis over `duration` seconds.
    Engine::Routine RotateCamera(float duration, bool easing);
    /// After each finished activity, and at a regiment's or the demo exit's graduation.
    void OnGraduate(Character& character);
    /// The entrance gates' hook: a civilian at the head becomes a soldier and pays the entry value.
    bool EntranceWaitDone(Queue& queue, Character*& head);

    [[nodiscard]] bool ShowProgress() const { return showProgress; }

    Engine::Event<int> SoldierGraduated;
    Engine::Event<const std::string&> SoldierTrained;
    std::function<void()> hangarMenuClosed;
    std::function<void(AircraftId)> hangarUnlocked;

private:
    static void Describe(Engine::TypeBuilder<IdleGameManager>& type);
    void UpdateTouch();

    Engine::Ref<EnvironmentLoader> environmentLoader;
    Engine::Ref<Bus> bus;
    Engine::Ref<Airfield> airfield;
    Engine::Ref<PrestigeBaseController> prestigeBaseController;
    float tapTime = 0; // game seconds when the watched touch began; 0 when none is pending
    bool showProgress = true;
    bool GameReady = false;
    bool hasUpgraded = false;
    Engine::Ref<AchievementsFlyby> achievementsFlyby;
    bool awaitingFlyby = false;
    Engine::Ref<PanCamera> panCamera;
    double unlockStartTime = 0; // real epoch seconds
};

} // namespace Game
