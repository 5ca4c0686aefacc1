/*
 * Shows a countdown that others drive: they pass the seconds to UpdateHangarTimer, which formats
 * them, keeps the text and puts it on the label. ToggleTimer shows or hides it, and a button press
 * is passed on as speedUpPressed. OnStarted finds the camera and the animator, while LateUpdate
 * copies the camera's rotation. A missing label, button, animator or camera is tolerated.
 */
#include "game/world/airfield/HangarTimerUi.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ViewCamera.h"

#include <fmt/format.h>

VANTREL_REGISTER(Game::HangarTimerUi)

namespace Game {

void HangarTimerUi::Describe(Engine::TypeBuilder<HangarTimerUi>& type) {
    type.Field("hangarTimer", &HangarTimerUi::hangarTimer)
        .Field("speedUpButton", &HangarTimerUi::speedUpButton);
}

void HangarTimerUi::OnStarted() {
    const auto cameras = App().FindAll<Engine::ViewCamera>();
    mainCamera = cameras.empty() ? nullptr : cameras.front();
    thisAnimator = GetComponent<Engine::Animator>();
    if (Engine::Button* button = speedUpButton.Get())
        button->onClick.Subscribe(Token(), [this] { speedUpPressed.Invoke(); });
}

void HangarTimerUi::ToggleTimer(bool visible) {
    // The animator is looked up again when thisAnimator is empty, so the call also works before
    // OnStarted. Without one, only the child "Face" is switched, not this object.
    if (Engine::Animator* animator = thisAnimator ? thisAnimator.Get() : GetComponent<Engine::Animator>())
        animator->SetBool("Visible", visible);
    else if (Engine::Transform* face = GetTransform().Find("Face"))
        face->GetSceneObject().SetActive(visible);
}

void HangarTimerUi::UpdateHangarTimer(int secondsLeft) {
    shown = ConvertIntToTimer(secondsLeft);
    if (Engine::TextLabel* text = hangarTimer.Get())
        text->SetText(shown);
}

void HangarTimerUi::LateUpdate() {
    if (const Engine::ViewCamera* camera = mainCamera.Get())
        GetTransform().SetRotation(camera->GetTransform().Rotation());
}

// The borrowing is not limited to exact values: 3605 gives 1 hour, 0 minutes and 5 seconds, which
// becomes "00:60:05", and 86700 becomes "24:05:00". Only a single minute needs its seconds at
// zero, so 65 stays "00:01:05".
std::string HangarTimerUi::ConvertIntToTimer(int t) {
    int days = t / secondsPerDay;
    const int rest = t % secondsPerDay;
    int hours = rest / secondsPerHour;
    int minutes = (rest % secondsPerHour) / secondsPerMinute;
    int seconds = rest % secondsPerMinute;
    if (days == 1 && hours == 0) {
        hours = 24;
        days = 0;
    } else if (days == 0) {
        if (hours == 1 && minutes == 0) {
            minutes = 60;
            hours = 0;
        } else if (hours == 0 && minutes == 1 && seconds == 0) {
            seconds = 60;
            minutes = 0;
        }
    }
    const std::string dayPart = days >= 1 ? fmt::format("{}d ", days) : std::string();
    if (days >= 1 || hours >= 1 || minutes >= 1)
        return fmt::format("{}{:02}:{:02}:{:02}", dayPart, hours, minutes, seconds);
    // Division truncates toward zero, so a negative time leaves every part at or below zero and
    // ends here. Zero itself passes and shows "00:00".
    if (t != 0 && seconds < 1)
        return {};
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace Game
