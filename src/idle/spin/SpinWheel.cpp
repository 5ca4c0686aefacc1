/*
 * Runs the prize wheel as a small state machine: Ready, Turning, Settling, Prize and back to
 * Ready. PressSpin takes a free spin or plays a video, StartSpin draws the winner at once and
 * works out the angle that lands on it, and Update plays the turn and then hands the segment to
 * SetReward. From there the prize is pending until ApplyReward pays it, whether through
 * collecting, leaving the wheel's states or quitting. The manager holds the spin count, the
 * wallets and the rows; the wheel keeps a plain pointer to the row won.
 */
#include "idle/spin/SpinWheel.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/math/Random.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"

#include <algorithm>

namespace Template {

namespace {

using VideoType = MetaDataStorageIdleRewardedVideo::VideoType;

bool IsWheelState(IdleTemplateGameManager::MenuState state) {
    using MenuState = IdleTemplateGameManager::MenuState;
    return state == MenuState::Spin1 || state == MenuState::Spin2 || state == MenuState::Spin3;
}

// An ease-out that settles on 1 without overshooting: the wheel's turn when no curve is authored.
float EaseOut(float t) {
    // Clamping keeps times outside 0 to 1 on the end points. Halfway through, u is 0.5 and the
    // result 1 - 0.125 = 0.875, so most of the turn happens early.
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

} // namespace

SpinWheel::SpinWheel(IdleTemplateGameManager& manager, std::function<void(MenuState)> setState)
    : manager(manager), setState(std::move(setState)) {}

// Walks the weights, taking each one off the draw until the rest fits. With weights 10, 30 and 60,
// a draw of 25 passes the first, leaves 15, and 15 < 30 gives segment 1. A weight of 0 is never
// chosen by a draw of 0 or more, and a draw at or above the total gives -1.
int SpinWheel::SegmentOfDraw(const std::vector<Row*>& rows, int r) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (r < rows[i]->probability)
            return static_cast<int>(i);
        r -= rows[i]->probability;
    }
    return -1;
}

double SpinWheel::RewardNumber(const Row& row) {
    switch (row.type) {
    case Row::Prize::FreeSpin:
    case Row::Prize::ActivitySpeedup:
    case Row::Prize::ExpressCheckIn:
    case Row::Prize::DeploymentSpeedup:
        return 0;
    case Row::Prize::Reward:
        return manager.GetOfflineReward(row.value);
    case Row::Prize::HardCurrency:
    case Row::Prize::RecruitsCargo:
        return row.value;
    }
    throw Engine::NotSupportedError("No wheel prize of type " + std::to_string(static_cast<int>(row.type)));
}

// A pending prize blocks the button, since a new spin would replace it before it was paid.
bool SpinWheel::SpinButtonEnabled() {
    return !Spinning() && phase != Phase::Prize &&
           (manager.DailySpinCount() > 0 || manager.SpinAdvertAvailable());
}

void SpinWheel::Open() {
    ShowWheel();
    // Noted on opening and not in ShowWheel, which also runs after each collected prize. Opened
    // with 2 spins and closed with 0, the wheel schedules the reminder; opened with 0, it does
    // not.
    openDailySpinCount = manager.DailySpinCount();
    open = true;
    Changed();
}

void SpinWheel::ShowWheel() {
    rotation = 0;
    setState(MenuState::Spin1);
}

void SpinWheel::OnMenuStateChanged(MenuState now) {
    if (IsWheelState(now))
        return;
    // Paying comes before the reminder check because a free-spin prize raises the count: winning
    // spins with the last one leaves the count above 0, and no reminder is due.
    if (prize)
        ApplyReward();
    if (!open)
        return;
    open = false;
    if (openDailySpinCount > 0 && manager.DailySpinCount() == 0)
        manager.ScheduleSpinReminder();
}

void SpinWheel::PressSpin() {
    if (!SpinButtonEnabled())
        return;
    if (manager.DailySpinCount() <= 0) {
        // Only a finished video spins; the count stays at 0.
        manager.SpinAdvert([this] { StartSpin(); }, nullptr, false);
        return;
    }
    manager.SetDailySpinCount(manager.DailySpinCount() - 1);
    Changed();
    StartSpin();
}

void SpinWheel::StartSpin() {
    const std::vector<Row*> rows = manager.SpinList();
    int total = 0;
    for (const Row* row : rows)
        total += std::max(row->probability, 0);
    if (rows.empty() || total <= 0)
        return; // a wheel without weights has nothing to win
    Engine::Random& random = Engine::Application::Current().GetRandom();
    // The winner is fixed here, before the wheel moves; the animation merely shows it.
    segment = SegmentOfDraw(rows, random.Range(0, total));
    const auto n = static_cast<float>(rows.size());
    // Measured in turns: half a segment is 0.5 / n, and 0.9 of that keeps the stop off the
    // borders. With 8 segments of 45 degrees the wheel stops at most 20.25 degrees from the
    // middle.
    const float jitter = 0.9f * 0.5f / n;
    // Three full turns less the segment's share. Segment 2 of 8 without jitter gives (3 - 0.25) *
    // 360 = 990; Update negates it, and -990 degrees is the same position as 90, the start of the
    // third 45-degree step.
    angle =
        (random.Range(-jitter, jitter) + static_cast<float>(SpinLoops) - static_cast<float>(segment) / n) *
        360.0f;
    curve = curves.empty()
                ? EaseOut
                : curves[static_cast<std::size_t>(random.Range(0, static_cast<int>(curves.size())))];
    timer = 0;
    phase = Phase::Turning;
    Changed();
}

void SpinWheel::Update(float realDelta, float gameDelta) {
    if (phase == Phase::Turning) {
        // The cap stops one long frame from skipping the animation; below 15 frames a second the
        // turn therefore lasts longer than SpinDuration.
        timer += std::min(realDelta, 1.0f / 15.0f);
        // The time is limited to SpinDuration, so the last frame evaluates the curve at exactly 1.
        // A curve that does not end on 1 would stop the wheel away from the drawn segment.
        rotation = -angle * curve(std::min(timer, SpinDuration) / SpinDuration);
        if (timer >= SpinDuration) {
            phase = Phase::Settling;
            timer = 0;
        }
    } else if (phase == Phase::Settling) {
        timer += gameDelta;
        if (timer >= SettleTime)
            SetReward(segment);
    }
}

void SpinWheel::SetReward(int index) {
    const std::vector<Row*> rows = manager.SpinList();
    // The rows are fetched anew after the turn, and at() throws if the drawn index no longer
    // exists. The pointer is not owned, so the row must live until the prize is paid.
    prize = rows.at(static_cast<std::size_t>(index));
    multiplier = 1;
    // Coins and gems get a deferred change for the single, unmultiplied prize. For coins this also
    // fixes the amount now, so a later payout does not price it again.
    if (prize->type == Row::Prize::HardCurrency)
        rewardChange =
            std::make_shared<IdleTemplateGameManager::DeferredHardCurrencyChange>(manager, prize->value);
    else if (prize->type == Row::Prize::Reward)
        rewardChange =
            std::make_shared<IdleTemplateGameManager::DeferredCurrencyChange>(manager, RewardNumber(*prize));
    phase = Phase::Prize;
    setState(MenuState::Spin2);
    manager.RegisterSpinAdvertButton();
    Changed();
}

void SpinWheel::PressMultiply() {
    // A multiplier other than 1 means the prize was already multiplied, which stops a second video
    // from doing it again.
    if (!prize || multiplier != 1)
        return;
    const Row* won = prize;
    manager.SpinAdvert(
        [this, won] {
            if (prize != won)
                return; // paid already: the HUD closed while the video played
            multiplier = std::max(manager.Globals().spinRewardMultiplier, 1);
            setState(MenuState::Spin3);
            Changed();
        },
        [this, won] {
            if (prize == won)
                setState(MenuState::Spin3);
        },
        true);
}

void SpinWheel::PressCollect() {
    if (!prize)
        return;
    ApplyReward();
    // Back to the wheel, which stays open: the spins noted when it was opened still decide the reminder.
    ShowWheel();
    Changed();
}

void SpinWheel::OnQuitting() {
    if (prize)
        ApplyReward();
}

void SpinWheel::ApplyReward() {
    // Prize and multiplier are cleared before anything is paid, so a repeated or nested call finds
    // no prize and cannot pay twice.
    const Row* won = std::exchange(prize, nullptr);
    const int m = std::exchange(multiplier, 1);
    phase = Phase::Ready;
    if (!won)
        return;
    const std::shared_ptr<IdleTemplateGameManager::DeferredChange> change =
        std::exchange(rewardChange, nullptr);
    switch (won->type) {
    case Row::Prize::FreeSpin:
        manager.SetDailySpinCount(manager.DailySpinCount() + won->value * m);
        break;
    case Row::Prize::Reward: {
        const double reward = change ? change->Amount() : RewardNumber(*won);
        manager.LogCurrencySource("DailySpin", std::to_string(m), reward * m);
        // Adds just the extra shares, as the first one belongs to the deferred change. A prize of
        // 500 at multiplier 3 logs 1500 and adds 1000 here; at multiplier 1 it adds 0. Gems below
        // follow the same split.
        manager.SetCurrency(manager.Currency() + reward * (m - 1));
        if (change)
            change->Release();
        break;
    }
    case Row::Prize::HardCurrency:
        manager.LogHardCurrencySource("DailySpin", std::to_string(m), static_cast<double>(m) * won->value);
        manager.SetHardCurrency(manager.HardCurrency() + static_cast<double>(m - 1) * won->value);
        if (change)
            change->Release();
        break;
    case Row::Prize::RecruitsCargo:
        // The multiplier scales the value handed to the power-up, so a value of 60 at multiplier 2
        // is passed as 120. The two cases below do the same.
        manager.ForcePowerUp(static_cast<int>(VideoType::RecruitsCargo), static_cast<float>(won->value * m));
        break;
    case Row::Prize::ActivitySpeedup:
        manager.ForcePowerUp(static_cast<int>(VideoType::ActivitySpeedup),
                             static_cast<float>(won->value * m));
        break;
    case Row::Prize::ExpressCheckIn:
        manager.ForcePowerUp(static_cast<int>(VideoType::ExpressCheckIn), static_cast<float>(won->value * m));
        break;
    case Row::Prize::DeploymentSpeedup:
        break; // shown with its duration; nothing here grants it
    default:
        throw Engine::NotSupportedError("No wheel prize of type " +
                                        std::to_string(static_cast<int>(won->type)));
    }
    Changed();
}

} // namespace Template
