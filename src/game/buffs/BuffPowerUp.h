#pragma once

#include "engine/object/Ref.h"
#include "game/menus/PowerUpIcon.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine {
class Animator;
class RectTransform;
class TextLabel;
class UiImage;
} // namespace Engine

namespace Game {

class BuffUIController;

/// The HUD icon of one chest buff with the time it has left. The time is wall-clock epoch seconds,
/// so a buff runs on while the game is closed and ends on the first update after its time is up.
class BuffPowerUp : public PowerUpIcon {
    VANTREL_TYPE(BuffPowerUp, PowerUpIcon)
public:
    void Update() override;

    void Setup(BuffUIController& controller);
    void SetIcon(const std::string& sprite);
    /// Runs from `startEpoch` for the whole seconds of `seconds`.
    void Activate(float seconds, int startEpoch);
    void ExtendTime(float seconds) { duration += seconds; }
    /// Seconds left at the last update: never below 0.
    [[nodiscard]] int Remaining() const;
    [[nodiscard]] bool Active() const { return Remaining() > 0; }
    /// "00:00" when nothing is left; otherwise minutes and seconds, with the hours before them from
    /// an hour on: "01:15", "01:02:05".
    [[nodiscard]] std::string RemainingTime() const;
    [[nodiscard]] static std::string FormatRemaining(int seconds);
    /// Ends it now: nothing is left and it stops.
    void Deactivate();
    void Pause();
    void Resume();
    [[nodiscard]] int StartEpoch() const { return startEpoch; }
    [[nodiscard]] float Duration() const { return duration; }

private:
    static void Describe(Engine::TypeBuilder<BuffPowerUp>& type);

    int startEpoch = 0;
    float duration = 0;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<BuffUIController> buffController;
    int epoch = 0;
};

} // namespace Game
