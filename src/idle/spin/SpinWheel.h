#pragma once

#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/spin/MetaDataStorageIdleSpin.h"

#include <functional>
#include <memory>
#include <vector>

namespace Template {

/// The daily prize wheel of the HUD: free spins each day, one more for a video, a weighted draw,
/// four seconds of turning, and a prize that a second video may multiply. A prize won is paid once:
/// by the collect button, or when the HUD leaves the wheel's states without collecting.
///
/// The HUD owns one wheel, forwards its presses and menu-state changes, calls `Update` every frame
/// and reads `Rotation` and the prize back for its views.
class SpinWheel {
public:
    using Row = MetaDataStorageIdleSpin;
    using MenuState = IdleTemplateGameManager::MenuState;
    static constexpr float SpinDuration = 4.0f; // seconds of turning
    static constexpr int SpinLoops = 3;         // full turns before the prize
    static constexpr float SettleTime = 1.0f;   // seconds of game time the won segment shows

    /// `setState` moves the HUD to a menu state.
    SpinWheel(IdleTemplateGameManager& manager, std::function<void(MenuState)> setState);

    /// The menu button: state `Spin1`, the wheel at 0; then the spins left are noted for `OnClosed`.
    void Open();
    /// The HUD left a state: leaving the wheel pays a pending prize, and closing it after using the
    /// last free spin schedules tomorrow's reminder.
    void OnMenuStateChanged(MenuState now);
    /// The spin button: a free spin, or a video for one more when none is left.
    void PressSpin();
    /// The multiply button: a video that multiplies the pending prize; either way on to `Spin3`.
    void PressMultiply();
    /// The collect button: pays the prize and returns to `Spin1`; the wheel stays open.
    void PressCollect();
    /// The game is closing: a prize still shown is paid as leaving the wheel would pay it. Coins and
    /// gems would wait in the wallet's pending amounts, but extra spins are kept nowhere else.
    void OnQuitting();
    /// Turns the wheel: `realDelta` drives the turn (capped at 1/15 s a frame), `gameDelta` the pause
    /// on the won segment.
    void Update(float realDelta, float gameDelta);

    /// The segment of a draw `r` in [0, total weight): the first whose weight exceeds what is left.
    [[nodiscard]] static int SegmentOfDraw(const std::vector<Row*>& rows, int r);
    /// The number a segment shows: seconds of offline earnings priced now for soft prizes, the value
    /// for gems and recruits, nothing for the rest.
    [[nodiscard]] double RewardNumber(const Row& row);

    [[nodiscard]] bool Spinning() const { return phase == Phase::Turning || phase == Phase::Settling; }
    [[nodiscard]] bool SpinButtonEnabled();
    [[nodiscard]] float Rotation() const { return rotation; }
    [[nodiscard]] const Row* Prize() const { return prize; }
    [[nodiscard]] int Multiplier() const { return multiplier; }
    [[nodiscard]] int LastSegment() const { return segment; }

    /// The turn's easing: from 0 to 1 (and beyond, to overshoot) as time goes from 0 to 1.
    std::vector<std::function<float(float)>> curves;
    /// Called after every change of count, spinning or prize, so that the views follow.
    std::function<void()> changed;

private:
    enum class Phase { Ready, Turning, Settling, Prize };

    /// State `Spin1` with the wheel at 0.
    void ShowWheel();
    void StartSpin();
    void SetReward(int index);
    void ApplyReward();
    void Changed() {
        if (changed)
            changed();
    }

    IdleTemplateGameManager& manager;
    std::function<void(MenuState)> setState;
    Phase phase = Phase::Ready;
    float timer = 0;
    float angle = 0;
    float rotation = 0;
    int segment = -1;
    std::function<float(float)> curve;
    const Row* prize = nullptr;
    int multiplier = 1;
    std::shared_ptr<IdleTemplateGameManager::DeferredChange> rewardChange;
    int openDailySpinCount = 0;
    bool open = false;
};

} // namespace Template
