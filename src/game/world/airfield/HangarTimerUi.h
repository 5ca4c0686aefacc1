#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace Engine {
class Animator;
class Button;
class TextLabel;
class ViewCamera;
} // namespace Engine

namespace Game {

/// The delivery countdown above a hangar's door, turned to face the camera every frame.
class HangarTimerUi : public Engine::Component {
    VANTREL_TYPE(HangarTimerUi, Engine::Component)
public:
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400;

    /// Shows or hides the timer through its animator's bool "Visible" (or its object without one).
    void ToggleTimer(bool visible);
    void UpdateHangarTimer(int secondsLeft);
    /// The speed-up button's press; a tap on the timer in the world comes here too.
    void PressSpeedUp() { speedUpPressed.Invoke(); }
    [[nodiscard]] const std::string& Shown() const { return shown; }
    /// "00:45", "00:05:00", "1d 02:03:04"; a whole minute or hour below the next unit shows as 60 of
    /// the smaller one ("00:60", "00:60:00"), a whole day as "24:00:00"; empty for a negative time.
    [[nodiscard]] static std::string ConvertIntToTimer(int seconds);

    void OnStarted() override;
    void LateUpdate() override;

    Engine::Event<> speedUpPressed;

private:
    static void Describe(Engine::TypeBuilder<HangarTimerUi>& type);

    Engine::Ref<Engine::TextLabel> hangarTimer;
    Engine::Ref<Engine::Button> speedUpButton;
    Engine::Ref<Engine::Animator> thisAnimator;
    Engine::Ref<Engine::ViewCamera> mainCamera;
    std::string shown;
};

} // namespace Game
