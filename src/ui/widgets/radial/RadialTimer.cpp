/*
 * Drives a fill image from a progress value and tells an animator only when the ring goes from
 * empty to filled or back. toggleShow remembers the last state told.
 */
#include "ui/widgets/radial/RadialTimer.h"

#include "engine/types/Register.h"
#include "ui/widgets/camera/AnimatorParameters.h"
#include "ui/widgets/camera/MainCamera.h"

VANTREL_REGISTER(RadialTimer)

void RadialTimer::Describe(Engine::TypeBuilder<RadialTimer>& type) {
    type.Field("radialImage", &RadialTimer::radialImage)
        .Field("animator", &RadialTimer::animator)
        .Field("cam", &RadialTimer::cam)
        .Field("dontLookAtCam", &RadialTimer::dontLookAtCam);
}

void RadialTimer::OnCreated() {
    animActive = Torvane::AnimatorParameterId("Active");
    // Replaces any camera already held, so SetCamera has to come after this to count.
    cam = Engine::Ref<Engine::ViewCamera>(Torvane::MainCamera(App()));
}

void RadialTimer::UpdateTimer(float progress, bool show) {
    // Kept even when show is false, so FillAmmount can report progress while the ring is empty.
    fill = progress;
    radialImage->SetFillAmount(show ? progress : 0);
    if (!dontLookAtCam && cam)
        GetTransform().LookAt(cam->GetTransform().Position());
    // Read back from the image, so progress 0 counts as hidden even when show is true.
    const float shown = radialImage->FillAmount();
    if (toggleShow && shown <= 0)
        SetActive(false);
    else if (!toggleShow && shown > 0)
        SetActive(true);
}

void RadialTimer::SetActive(bool value) {
    toggleShow = value;
    if (animator)
        Torvane::SetAnimatorBool(*animator, animActive, value);
}
