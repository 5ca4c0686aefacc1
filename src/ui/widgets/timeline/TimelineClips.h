#pragma once

#include "core/notifications/Notification.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/base/Colour.h"
#include "ui/widgets/text/AnimationTypewrite.h"
#include "ui/widgets/timeline/TimelineDirector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class ClipPlayer;
class RectTransform;
class TextLabel;
class UiImage;
} // namespace Engine

namespace Torvane::Hierarchy {
class SceneInitialiser;
}

/// Raised on the notification bus when a cut-scene begins and when it ends; the id is the name of
/// the director's object.
class NotificationTimelineStart final : public Torvane::INotification {
public:
    explicit NotificationTimelineStart(std::string id) : timelineId(std::move(id)) {}
    std::string timelineId;
};
class NotificationTimelineEnd final : public Torvane::INotification {
public:
    explicit NotificationTimelineEnd(std::string id) : timelineId(std::move(id)) {}
    std::string timelineId;
};

namespace Torvane::Timeline {

/// Switches an animator on or off when the clip starts.
class AnimatorEnablePlayableAsset : public PlayableAsset {
    VANTREL_TYPE(AnimatorEnablePlayableAsset, PlayableAsset)
public:
    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;

    ExposedReference<Engine::Animator> animatorBehaviour;
    bool toEnable = false;

private:
    static void Describe(Engine::TypeBuilder<AnimatorEnablePlayableAsset>& type);
};

/// Slides two cinematic bars (the first two children of `barsRoot`) in over the first easing
/// duration of the clip and out over the last.
class CutsceneBarsPlayableAsset : public PlayableAsset {
    VANTREL_TYPE(CutsceneBarsPlayableAsset, PlayableAsset)
public:
    enum class EaseType { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;
    /// The share of a bar's travel at `b` (0 on screen, 1 off screen) under an easing.
    [[nodiscard]] static float Ease(EaseType type, float b);

    EaseType easingType = EaseType::EaseInOut;
    float easingDuration = 1;
    ExposedReference<Engine::RectTransform> barsRoot;
    bool slideIn = true;
    bool slideOut = true;

private:
    static void Describe(Engine::TypeBuilder<CutsceneBarsPlayableAsset>& type);
};

/// Destroys scene objects when the clip starts.
class DestroyObjectsPlayableAsset : public PlayableAsset {
    VANTREL_TYPE(DestroyObjectsPlayableAsset, PlayableAsset)
public:
    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;

    std::vector<ExposedReference<Engine::SceneObject>> objectsToDestroy;

private:
    static void Describe(Engine::TypeBuilder<DestroyObjectsPlayableAsset>& type);
};

/// Blends a full-screen image between two colours along a curve of the clip's time.
class FadeToBlackPlayableAsset : public PlayableAsset {
    VANTREL_TYPE(FadeToBlackPlayableAsset, PlayableAsset)
public:
    enum class FadeType { FadeToBlack = 0, FadeFromBlack = 1, FadeToFrom = 2, FadeFromTo = 3, Custom = 4 };

    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;
    /// The blend over normalised clip time for a fade type; `custom` for `Custom`.
    [[nodiscard]] static Engine::AnimationCurve CurveOf(FadeType type, const Engine::AnimationCurve& custom);

    ExposedReference<Engine::UiImage> fadeUi;
    Engine::Colour sourceColor{0, 0, 0, 1};
    Engine::Colour destinationColor{0, 0, 0, 1};
    Engine::Colour resetColor{0, 0, 0, 1};
    FadeType fadeType = FadeType::FadeToBlack;
    Engine::AnimationCurve fadeCurve;

private:
    static void Describe(Engine::TypeBuilder<FadeToBlackPlayableAsset>& type);
};

/// Types a caption into a text, fading it in, holding it and fading it out.
class FadeTypewritePlayableAsset : public PlayableAsset {
    VANTREL_TYPE(FadeTypewritePlayableAsset, PlayableAsset)
public:
    struct AnimationParameters {
        float letterPause = 0.05f;
        float fadeInTime = 0.5f;
        float readDelay = 2;
        float fadeOutTime = 0.5f;
        float targetAlpha = 1;
        static void Describe(Engine::RecordBuilder<AnimationParameters>& record);
    };

    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;
    /// The caption that the next graph build types; without one the clip does nothing.
    void SetLocalisedText(std::string value) { localisedText = std::move(value); }

    ExposedReference<Engine::TextLabel> textUi;
    std::string text;
    AnimationParameters parameters;
    std::string sampleText;

private:
    static void Describe(Engine::TypeBuilder<FadeTypewritePlayableAsset>& type);

    std::string localisedText;
};

/// Plays a named clip on a clip player when the clip starts.
class LegacyAnimationPlayableAsset : public PlayableAsset {
    VANTREL_TYPE(LegacyAnimationPlayableAsset, PlayableAsset)
public:
    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;

    ExposedReference<Engine::ClipPlayer> legacyAnimation;
    std::string animationName;

private:
    static void Describe(Engine::TypeBuilder<LegacyAnimationPlayableAsset>& type);
};

/// Raises the start or end notification of the cut-scene when the clip starts.
class NotificationTriggerPlayableAsset : public PlayableAsset {
    VANTREL_TYPE(NotificationTriggerPlayableAsset, PlayableAsset)
public:
    enum class NotificationType { TimelineStart = 0, TimelineEnd = 1 };

    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;

    ExposedReference<Hierarchy::SceneInitialiser> initialiser;
    NotificationType notification = NotificationType::TimelineStart;

private:
    static void Describe(Engine::TypeBuilder<NotificationTriggerPlayableAsset>& type);
};

/// Forces animators into the end pose of a state when the clip starts, optionally switching them
/// off there.
class SetAnimatorStatePlayableAsset : public PlayableAsset {
    VANTREL_TYPE(SetAnimatorStatePlayableAsset, PlayableAsset)
public:
    struct AnimatorStateReference {
        ExposedReference<Engine::Animator> animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;
        static void Describe(Engine::RecordBuilder<AnimatorStateReference>& record);
    };

    std::unique_ptr<Playable> CreatePlayable(TimelineDirector& director) override;

    std::vector<AnimatorStateReference> animatorStates;

private:
    static void Describe(Engine::TypeBuilder<SetAnimatorStatePlayableAsset>& type);
};

} // namespace Torvane::Timeline
