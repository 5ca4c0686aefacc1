/*
 * Runs the tracking prompt as a chain: Activate starts FadeIn, which asks the advert manager,
 * whose answer leads through Done to FadeOut. Both fades move the shared fadeTime between 0 and
 * fadeDuration, and ShowFade turns it into the group's alpha.
 */
#include "template/splash/TrackingRequest.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/CanvasGroup.h"
#include "services/adverts/AdvertManager.h"

#include <algorithm>

VANTREL_REGISTER(Template::TrackingRequest)

namespace Template {

void TrackingRequest::Describe(Engine::TypeBuilder<TrackingRequest>& type) {
    type.Field("canvasGroup", &TrackingRequest::canvasGroup)
        .Field("fadeDuration", &TrackingRequest::fadeDuration)
        .Field("manager", &TrackingRequest::manager);
}

void TrackingRequest::Initialise(Torvane::Utilities::Adverts::AdvertManager& advertManager) {
    manager = Engine::Ref<Torvane::Utilities::Adverts::AdvertManager>(advertManager);
}

// With a fade of 0.2 s, a frame of 0.05 s counts as 0.05 and one of 0.3 s as 0.
float TrackingRequest::DeltaTime() const {
    const auto frame = static_cast<float>(Engine::Application::Current().GetTime().unscaledDeltaTime);
    return frame < fadeDuration ? frame : 0.0f;
}

void TrackingRequest::ShowFade() {
    // The test for a positive duration avoids a division by zero.
    if (Engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(fadeDuration > 0 ? fadeTime / fadeDuration : 0.0f);
}

void TrackingRequest::Activate(std::function<void()> onComplete) {
    completion = std::move(onComplete);
    fadeTime = 0;
    StartRoutine(FadeIn());
}

Engine::Routine TrackingRequest::FadeIn() {
    while (fadeTime < fadeDuration) {
        fadeTime = std::min(fadeTime + DeltaTime(), fadeDuration);
        ShowFade();
        co_await Engine::NextFrame();
    }
    Torvane::Utilities::Adverts::AdvertManager* advertManager = manager.Get();
    // The answer may come after this component has gone, so the callback holds a Ref and looks it
    // up instead of keeping this.
    Engine::Ref<TrackingRequest> self(*this);
    const bool prompted = advertManager && advertManager->RequestTracking([self] {
        if (TrackingRequest* live = self.Get())
            live->Done();
    });
    // Without a manager, or when no prompt was started, no callback is awaited and the fade-out
    // begins here.
    if (!prompted)
        Done();
}

void TrackingRequest::Done() { StartRoutine(FadeOut()); }

Engine::Routine TrackingRequest::FadeOut() {
    while (fadeTime > 0) {
        fadeTime = std::max(fadeTime - DeltaTime(), 0.0f);
        ShowFade();
        // No wait follows the step that reaches 0, so completion runs in that same frame.
        if (fadeTime > 0)
            co_await Engine::NextFrame();
    }
    if (completion)
        completion();
    Engine::Application::Current().Destroy(GetSceneObject());
}

} // namespace Template
