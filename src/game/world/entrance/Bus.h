#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "game/world/manager/IdleController.h"

#include <vector>

namespace Engine {
class SplinePath;
class AudioSourceComponent;
class Transform;
class SceneObject;
} // namespace Engine

namespace Game {

class CharacterSpawner;
class ProgressMeter;

/// What the economy makes of the bus stop: seconds from one visit's end to the next arrival, and
/// how many civilians one visit brings.
struct BusStopRates {
    float interval = 0;
    int load = 0;
};
[[nodiscard]] BusStopRates ReadBusStopRates(Template::IdleTemplateGameManager& economy);

/// The recruits' bus: it waits, drives in along its path, lets its spawner unload a load of
/// civilians at the stop, and drives off. The economy gives its interval and its load.
class Bus : public IdleController {
    VANTREL_TYPE(Bus, IdleController)
public:
    enum class State { Uninitialised, Waiting, Arriving, Unloading, Leaving };

    void OnCreated() override;
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override;
    void RefreshData() override;
    void OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) override;
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId,
                                   int level) override;
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem& item,
                                        int level) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    /// The tutorial's entry: the bus appears half way along its drive-in.
    void TutorialArrive();
    [[nodiscard]] State CurrentState() const { return currentState; }
    void SetCurrentState(State value) { currentState = value; }
    [[nodiscard]] float WaitDelay() const { return waitDelay; }
    [[nodiscard]] float Clock() const { return time; }
    [[nodiscard]] float EnterTime() const { return enterTime; }
    [[nodiscard]] float ExitTime() const { return exitTime; }

private:
    static void Describe(Engine::TypeBuilder<Bus>& type);
    void UpdateWaiting(float delta);
    void UpdateArriving(float delta);
    void UpdateUnloading();
    void UpdateLeaving(float delta);
    void PlaceAlong(Engine::SplinePath* path, float fraction, Engine::SceneObject* from,
                    Engine::SceneObject* to);
    void ShowModel(bool shown);
    void ShowMeter(bool shown);
    void SetMeter(float fraction);
    void TweenPitch(float pitch, float seconds);
    [[nodiscard]] float Curve(float fraction) const;

    Engine::Ref<Engine::SceneObject> busModel;
    float waitDelay = 20; // seconds from one visit's end to the next arrival
    std::vector<Engine::Ref<Engine::SceneObject>> wheels;
    Engine::Ref<ProgressMeter> progressMeter;
    Engine::Ref<Engine::SceneObject> startPosition, stopPosition, endPosition;
    Engine::AnimationCurve accelerationCurve;
    Engine::Ref<Engine::SplinePath> pathArrive, pathLeave;
    Engine::Ref<Engine::AudioSourceComponent> busEngineAudio;
    float busArrivingPitch = 1, busUnloadingPitch = 0.8f, busLeavingPitch = 1;
    State currentState = State::Uninitialised;
    float time = 0;
    Engine::Ref<CharacterSpawner> characterSpawner;
    float enterTime = 7.8f; // seconds
    float exitTime = 8;     // seconds
};

} // namespace Game
