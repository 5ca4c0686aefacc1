#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace Engine {
class CanvasGroup;
}

namespace Torvane::Utilities::Adverts {
class AdvertManager;
}

namespace Template {

/// A full-screen prompt that fades in, asks the advert layer for tracking consent, fades out and
/// then removes itself. A frame as long as the fade or longer adds nothing to it, so one hitch
/// neither completes a fade at once nor skips it.
class TrackingRequest : public Engine::Component {
    VANTREL_TYPE(TrackingRequest, Engine::Component)
public:
    void Initialise(Torvane::Utilities::Adverts::AdvertManager& advertManager);
    /// Runs the prompt; `onComplete` is called once it has faded out, just before it goes.
    void Activate(std::function<void()> onComplete);
    /// The frame's unscaled length in seconds when below `fadeDuration`, else 0.
    [[nodiscard]] float DeltaTime() const;
    [[nodiscard]] float FadeTime() const { return fadeTime; }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.2f; // seconds
    Engine::Ref<Torvane::Utilities::Adverts::AdvertManager> manager;

private:
    static void Describe(Engine::TypeBuilder<TrackingRequest>& type);
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    void Done();
    void ShowFade();

    std::function<void()> completion;
    float fadeTime = 0;
};

} // namespace Template
