#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace Engine {
class Animator;
class TextLabel;
class UiImage;
} // namespace Engine

namespace Game {

class ConstructionSite;
class DragCameraController;

/// The countdown over a building or a hangar under construction: remaining time and a filling ring,
/// turned to face the camera whenever the camera reports a change. It does no per-frame work.
class BuildingUIConstructionHud : public Engine::Component {
    VANTREL_TYPE(BuildingUIConstructionHud, Engine::Component)
public:
    /// The animator bool that shows the overlay while its owner is being built.
    static constexpr const char* Bbuilding = "Building";
    /// Remaining times up to this many seconds show minutes and seconds; longer ones hours and minutes.
    static constexpr int MinutesThreshold = 7200;

    /// Binds the overlay to the building or hangar it counts down for (which outlives it).
    void Setup(const ConstructionSite& owner);
    void IsBuilding(bool value);
    /// Shows `remainingSeconds` and fills the ring by the owner's elapsed share of its build time.
    void UpdateTime(double remainingSeconds);
    void RefreshRotation();
    void Hide();

    [[nodiscard]] Engine::TextLabel* TimeText() const;
    [[nodiscard]] Engine::UiImage* TimerFillImage() const;
    [[nodiscard]] const std::string& Shown() const { return stringBuilder; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(Engine::TypeBuilder<BuildingUIConstructionHud>& type);
    void Unsubscribe();

    Engine::Ref<Engine::TextLabel> timeText;
    Engine::Ref<Engine::UiImage> timerFillImage;
    const ConstructionSite* owner = nullptr; // the building or hangar above the overlay
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<DragCameraController> dragCameraController;
    std::string stringBuilder;
    Engine::SubscriptionId rotationSubscription = 0;
};

} // namespace Game
