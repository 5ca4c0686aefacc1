/*
 * Counts one buff down against the game manager's epoch clock and turns the time left into text.
 * Activate stores the start and length, Update refreshes the stored epoch, and Remaining and
 * Active answer from that stored value, not from the clock. When nothing is left, Update stops the
 * icon and has the controller hide it.
 */
#include "game/buffs/BuffPowerUp.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/buffs/BuffUIController.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

VANTREL_REGISTER(Game::BuffPowerUp)

namespace Game {

void BuffPowerUp::Describe(Engine::TypeBuilder<BuffPowerUp>& type) { type.Field("icon", &BuffPowerUp::icon); }

void BuffPowerUp::Setup(BuffUIController& controller) {
    buffController = Engine::Ref<BuffUIController>(&controller);
    FindParts();
}

void BuffPowerUp::SetIcon(const std::string& sprite) {
    if (Engine::UiImage* image = icon.Get(); image && !sprite.empty())
        image->SetSprite(sprite);
}

void BuffPowerUp::Activate(float seconds, int start) {
    startEpoch = start;
    duration = seconds;
    epoch = start;
    // Reads the clock at once, so Remaining is right before the first Update. Without a manager
    // the epoch stays at the start and the full duration reads as left.
    if (BuffUIController* controller = buffController.Get())
        if (Template::IdleTemplateGameManager* manager = controller->Manager())
            epoch = manager->EpochSeconds();
    SetEnabled(true);
}

int BuffPowerUp::Remaining() const {
    // Start 1000, duration 90.7 and epoch 1030 give 1000 + 90 - 1030 = 60.
    return std::max(startEpoch + static_cast<int>(std::floor(duration)) - epoch, 0);
}

std::string BuffPowerUp::FormatRemaining(int r) {
    if (r <= 0)
        return "00:00";
    // For 7384 seconds the rest after whole hours is 184, which gives "03:04", and the two hours
    // in front make it "02:03:04".
    const std::string minutes = fmt::format("{:02}:{:02}", r % 3600 / 60, r % 3600 % 60);
    return r >= 3600 ? fmt::format("{:02}:", r / 3600) + minutes : minutes;
}

std::string BuffPowerUp::RemainingTime() const { return FormatRemaining(Remaining()); }

void BuffPowerUp::Deactivate() {
    int now = epoch;
    if (BuffUIController* controller = buffController.Get())
        if (Template::IdleTemplateGameManager* manager = controller->Manager())
            now = manager->EpochSeconds();
    epoch = now;
    // Moves the start back by the whole duration, so that Remaining comes to exactly 0.
    startEpoch = now - static_cast<int>(std::floor(duration));
    SetEnabled(false);
}

// Stops the updates only; the buff's time runs on, as it is measured from the start epoch.
void BuffPowerUp::Pause() {
    if (!Animating && Active())
        SetEnabled(false);
}

void BuffPowerUp::Resume() {
    // Active still uses the epoch from before the pause, so a buff that ran out meanwhile is
    // enabled too, and its next Update ends it.
    if (!Animating && Active())
        SetEnabled(true);
}

void BuffPowerUp::Update() {
    BuffUIController* controller = buffController.Get();
    Template::IdleTemplateGameManager* manager = controller ? controller->Manager() : nullptr;
    // An icon that was never activated also has 0 left; without this test it would go on to Hide
    // and clear its slot.
    if (!manager || (startEpoch == 0 && duration == 0))
        return;
    epoch = manager->EpochSeconds();
    if (updateTimeLabel)
        if (Engine::TextLabel* label = timeLabel.Get())
            label->SetText(RemainingTime());
    if (!Active()) {
        // Also a buff whose time ran out while the game was closed: its slot is cleared at once.
        Deactivate();
        controller->Hide(*this);
    }
}

} // namespace Game
