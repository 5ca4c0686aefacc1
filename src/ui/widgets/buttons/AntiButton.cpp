/*
 * Turns the primary touch into outside-tap events: each update reads its phase, and a press or
 * release is reported only when a raycast finds nothing at or below this object.
 */
#include "ui/widgets/buttons/AntiButton.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/input/Input.h"

#include <vector>

VANTREL_REGISTER(Torvane::Ui::AntiButton)

namespace Torvane::Ui {

namespace {

/// The primary finger (the mouse) in this frame's input, or null.
const Engine::Touch* PrimaryTouch(Engine::Application& app) {
    const Engine::Touch* touch = Engine::Input::Of(app).State().FindTouch(0);
    // Synthetic touches are passed over, so they raise no event.
    return touch && !touch->synthetic ? touch : nullptr;
}

} // namespace

void AntiButton::Update() {
    const Engine::Touch* touch = PrimaryTouch(App());
    if (!touch)
        return;
    // The listener test comes first, which spares the raycast when nobody would hear the result.
    if (touch->phase == Engine::TouchPhase::Began && !onPressedDown.Empty()) {
        if (!ChildPressed())
            onPressedDown.Invoke();
        return;
    }
    if (touch->phase == Engine::TouchPhase::Ended && !onPressedUp.Empty() && !ChildPressed())
        onPressedUp.Invoke();
}

bool AntiButton::ChildPressed() const {
    Engine::EventSystem* system = Engine::UiSystem::Of(App()).CurrentEventSystem();
    // Without an event system nothing can be hit, so the tap counts as outside.
    if (!system)
        return false;
    Engine::PointerEventData data(system);
    const Engine::Touch* touch = PrimaryTouch(App());
    data.position = touch ? touch->position : Engine::Input::Of(App()).State().PointerPosition();
    std::vector<Engine::RaycastResult> hits;
    system->RaycastAll(data, hits);
    // Every hit is tried, not just the first, so an element of this tree still counts when another
    // one covers it. Climbing the parents lets a deep child match.
    for (const Engine::RaycastResult& hit : hits) {
        for (Engine::Transform* at = hit.object ? &hit.object->GetTransform() : nullptr; at;
             at = at->Parent()) {
            std::vector<AntiButton*> found;
            at->GetSceneObject().GetComponents(found);
            for (const AntiButton* anti : found)
                if (anti == this)
                    return true;
        }
    }
    return false;
}

} // namespace Torvane::Ui
