#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/Selectable.h"

#include <vector>

namespace Torvane::Ui {

/// The framework's button: a toolkit button whose looks are child objects named "..._on",
/// "..._off" and "..._down" (switched with its state), and which reports a held press as a start,
/// a stream of repeats that come faster the longer it is held, and an end. Taps still click.
class TorvaneButton : public Engine::Button {
    VANTREL_TYPE(TorvaneButton, Engine::Button)
public:
    /// The press began; true when the button was interactable then.
    Engine::Event<bool> PressHasStarted;
    /// One repeat of a held press; true while the press began interactable and still is.
    Engine::Event<bool> PressHasRepeated;
    /// The press ended; true only when it was valid, still is, and ended over the button.
    Engine::Event<bool> PressHasEnded;

    /// Ends a held press from code, as if the finger had been lifted.
    void Release();
    /// Shows the enabled (on) or disabled (off) look.
    void SetEnabled(bool on);
    /// Shows the pressed look, when the button has one.
    void SetPressed();
    void SetSelected() { SetEnabled(IsInteractable()); }
    void SetHighlighted() { SetEnabled(IsInteractable()); }
    /// Starts the repeats of a press.
    void ProcessRepeat();
    /// Stops the repeats and reports the end, when a press was held.
    void StopRepeat();
    [[nodiscard]] bool IsHeld() const { return !repeatCoroutine.IsNull(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneButton>& type);
    void CollectLooks();
    Engine::Routine Repeat();

    bool awake = false;
    std::vector<Engine::Ref<Engine::SceneObject>> onList;
    std::vector<Engine::Ref<Engine::SceneObject>> offList;
    std::vector<Engine::Ref<Engine::SceneObject>> downList;
    Engine::RoutineHandle repeatCoroutine;
    bool valid = false;
    bool hasFocus = false;
    // Seconds. The names speak of the rate; the values are intervals.
    float repeatDelay = 0.5f;         // from the press to the first repeat
    float repeatDelayMininum = 0.25f; // the longest interval, right after the first repeat
    float repeatDelayMaximum = 0.05f; // the shortest interval, at the end of the ramp
    float repeatRateDuration = 2;     // intervals completed before the shortest one is reached
};

} // namespace Torvane::Ui
