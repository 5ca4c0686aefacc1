/*
 * Implements the clip kinds of a cut-scene timeline as pairs: an asset that holds the authored
 * settings, and a playable, private to the code here, that acts on the scene. When the director
 * builds its graph it calls CreatePlayable, which resolves exposed names to scene objects and
 * copies the settings into a new playable; later edits to settings or bindings wait for the next
 * build. The director then drives OnClipStart, OnFrame and OnClipStop. Resuming or looping starts
 * the same playable again, so start code has to bear repetition. A target that does not resolve
 * leaves its clip, or its list entry, without effect.
 */
#include "ui/widgets/timeline/TimelineClips.h"

#include "core/notifications/NotificationManager.h"
#include "core/scenes/SceneInitialiser.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"

#include <algorithm>

// Only the asset types are registered; the playables stay in the unnamed namespace and are reached
// through CreatePlayable.
VANTREL_REGISTER(Torvane::Timeline::AnimatorEnablePlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::CutsceneBarsPlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::DestroyObjectsPlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::FadeToBlackPlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::FadeTypewritePlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::LegacyAnimationPlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::NotificationTriggerPlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::SetAnimatorStatePlayableAsset)
VANTREL_ENUM(Torvane::Timeline::CutsceneBarsPlayableAsset::EaseType, Linear, EaseIn, EaseOut, EaseInOut)
VANTREL_ENUM(Torvane::Timeline::FadeToBlackPlayableAsset::FadeType, FadeToBlack, FadeFromBlack, FadeToFrom,
             FadeFromTo, Custom)
VANTREL_ENUM(Torvane::Timeline::NotificationTriggerPlayableAsset::NotificationType, TimelineStart,
             TimelineEnd)

namespace Torvane::Timeline {

namespace {

// Clamping t keeps the result between a and b when the caller's t overshoots: Lerp01(0, 1, 1.4)
// gives 1, not 1.4.
float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Blends all four channels, alpha included, with the same clamped t, so a curve that overshoots
// cannot push a colour past either end.
Engine::Colour LerpColour(const Engine::Colour& a, const Engine::Colour& b, float t) {
    return {Lerp01(a.r, b.r, t), Lerp01(a.g, b.g, t), Lerp01(a.b, b.b, t), Lerp01(a.a, b.a, t)};
}

// Toggles the parent rather than the component's own object, so whatever else sits under that
// parent is shown or hidden with it. Without a parent nothing happens.
void SetParentActive(const Engine::Component& component, bool active) {
    if (Engine::Transform* parent = component.GetTransform().Parent())
        parent->GetSceneObject().SetActive(active);
}

// Acts at the start only. There is no stop handler, so the animator keeps the given state after
// the clip ends.
class AnimatorEnablePlayable final : public Playable {
public:
    AnimatorEnablePlayable(Engine::Animator* animator, bool enable)
        : animatorBehaviour(animator), toEnable(enable) {}
    void OnClipStart() override {
        if (Engine::Animator* animator = animatorBehaviour.Get())
            animator->SetEnabled(toEnable);
    }

private:
    Engine::Ref<Engine::Animator> animatorBehaviour;
    bool toEnable;
};

// Moves two bars between rest (y of 0) and one bar height away, in opposite directions. Unless
// both bars were found, `valid` stays false and the callbacks return early.
class CutsceneBarsPlayable final : public Playable {
public:
    using EaseType = CutsceneBarsPlayableAsset::EaseType;

    CutsceneBarsPlayable(EaseType ease, Engine::RectTransform* top, Engine::RectTransform* bottom,
                         float easing, bool in, bool out)
        : easeType(ease), topBar(top), bottomBar(bottom), duration(easing), slideIn(in), slideOut(out) {
        valid = top && bottom;
        if (valid) {
            // The heights are measured once, when the graph is built, and serve as the full travel
            // in OnFrame; a later resize counts only after the next build.
            topHeight = top->GetRect().height;
            bottomHeight = bottom->GetRect().height;
        }
    }
    void OnClipStart() override { Show(true); }
    void OnClipStop(bool) override { Show(false); }
    // Works out the off-screen share b: from 1 to 0 while opening, 0 in between, and from 0 to 1
    // while closing. With a 4 s clip, 1 s of easing and EaseInOut, localTime 0.25 gives 1 - 0.25 =
    // 0.75, eased to 0.875, so a top bar 100 high sits at 87.5. At 3.75 there is 0.25 left, which
    // gives the same place.
    void OnFrame(double localTime, double clipDuration) override {
        if (!valid)
            return;
        const float t = static_cast<float>(localTime);
        const float left = static_cast<float>(clipDuration - localTime);
        // Closing takes precedence: in a clip shorter than two easing durations it begins as soon
        // as the time left fits into one.
        const bool closing = left <= duration;
        const float a = closing ? left : t;
        float b = 0;
        if (a <= duration) {
            // Closing runs b the other way, so EaseIn and EaseOut are swapped to keep the same
            // pace in time. With EaseIn, a bar has covered 0.75 of its way at half time both when
            // opening (b * b leaves 0.25) and when closing (b * (2 - b) reaches 0.75).
            EaseType ease = easeType;
            if (closing && ease == EaseType::EaseIn)
                ease = EaseType::EaseOut;
            else if (closing && ease == EaseType::EaseOut)
                ease = EaseType::EaseIn;
            // A slide that is switched off leaves b at 0, so the bars stand in place during that
            // phase. The duration test avoids dividing zero by zero when there is no easing time.
            if (closing ? slideOut : slideIn)
                b = CutsceneBarsPlayableAsset::Ease(ease, duration > 0 ? 1 - a / duration : 0);
        }
        Place(*topBar, topHeight * b);
        Place(*bottomBar, -bottomHeight * b);
    }

private:
    // Only y is written, so the bar keeps its authored x.
    static void Place(Engine::RectTransform& bar, float y) {
        glm::vec2 position = bar.AnchoredPosition();
        position.y = y;
        bar.SetAnchoredPosition(position);
    }
    // Both bars are children of one root, so toggling the top bar's parent covers the bottom bar
    // too. The bars return to rest on start and on stop; after a start, the OnFrame call of the
    // same director step puts them where the clip's time wants them.
    void Show(bool shown) {
        if (!valid)
            return;
        SetParentActive(*topBar, shown);
        Place(*topBar, 0);
        Place(*bottomBar, 0);
    }

    EaseType easeType;
    Engine::Ref<Engine::RectTransform> topBar;
    Engine::Ref<Engine::RectTransform> bottomBar;
    float duration;
    float topHeight = 0;
    float bottomHeight = 0;
    bool slideIn;
    bool slideOut;
    bool valid = false;
};

class DestroyObjectsPlayable final : public Playable {
public:
    explicit DestroyObjectsPlayable(std::vector<Engine::Ref<Engine::SceneObject>> objects)
        : objectsToDestroy(std::move(objects)) {}
    // The exchange empties each reference before its object is destroyed, so a second start of
    // this playable finds nothing left to destroy. Null entries are passed over.
    void OnClipStart() override {
        // What goes is freed between frames; there is no separate sweep of unused assets to ask for.
        for (Engine::Ref<Engine::SceneObject>& entry : objectsToDestroy)
            if (Engine::SceneObject* object = std::exchange(entry, {}).Get())
                Engine::Application::Current().Destroy(*object);
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToDestroy;
};

// Drives an image's colour while the clip is active, then leaves it in the reset colour with its
// parent hidden. A pause also ends in OnClipStop, so the overlay disappears until the clip is
// resumed.
class FadeToBlackPlayable final : public Playable {
public:
    FadeToBlackPlayable(Engine::AnimationCurve curve, Engine::UiImage* image, Engine::Colour source,
                        Engine::Colour destination, Engine::Colour reset)
        : fadeCurve(std::move(curve)), fadeUi(image), sourceColor(source), destinationColor(destination),
          resetColor(reset) {}
    void OnClipStart() override {
        if (Engine::UiImage* image = fadeUi.Get())
            SetParentActive(*image, true);
    }
    // A curve value of 0 gives the source colour and 1 the destination. At 1 s of a 4 s clip the
    // curve is read at 0.25. A clip without duration reads it at 1 instead of dividing by zero.
    void OnFrame(double localTime, double duration) override {
        if (Engine::UiImage* image = fadeUi.Get())
            image->SetColour(
                LerpColour(sourceColor, destinationColor,
                           fadeCurve.Evaluate(duration > 0 ? static_cast<float>(localTime / duration) : 1)));
    }
    void OnClipStop(bool) override {
        if (Engine::UiImage* image = fadeUi.Get()) {
            image->SetColour(resetColor);
            SetParentActive(*image, false);
        }
    }

private:
    Engine::AnimationCurve fadeCurve;
    Engine::Ref<Engine::UiImage> fadeUi;
    Engine::Colour sourceColor, destinationColor, resetColor;
};

// Runs on two clocks: the typewriter advances by frame time, while the alpha follows the clip's
// local time.
class FadeTypewritePlayable final : public Playable {
public:
    using Parameters = FadeTypewritePlayableAsset::AnimationParameters;
    FadeTypewritePlayable(Engine::TextLabel* label, std::string caption, Parameters parameters)
        : textUi(label), text(std::move(caption)), animParams(parameters) {}
    // A new typewriter replaces any earlier one, so typing begins afresh at each start, also after
    // a pause. Without a label or a caption none is created, which OnFrame and OnClipStop check
    // for.
    void OnClipStart() override {
        if (!textUi.Get() || text.empty())
            return;
        typewrite.emplace(text, animParams.letterPause);
        typewrite->Play();
    }
    void OnFrame(double localTime, double) override {
        Engine::TextLabel* label = textUi.Get();
        if (!label || !typewrite)
            return;
        typewrite->Update(static_cast<float>(Engine::Application::Current().GetTime().deltaTime));
        label->SetText(typewrite->Text());
        const float t = static_cast<float>(localTime);
        // Reading time counts from the moment both typing and fade-in should be over. With
        // fadeInTime 0.5, readDelay 2, fadeOutTime 0.5 and a TotalDuration of 1, `shown` is 1, the
        // caption holds until 3 s, and at 3.25 s the alpha is 0.25 / 0.5, half of the way down
        // from targetAlpha.
        const float shown = std::max(typewrite->TotalDuration(), animParams.fadeInTime);
        float alpha = 0;
        // Complete() is asked as well because typing keeps its own clock and may lag behind the
        // local time; until it is done the else branch holds the alpha at targetAlpha once the
        // fade-in has passed. A fade time of zero jumps straight to its end value.
        if (typewrite->Complete() && t - shown > animParams.readDelay)
            alpha = Lerp01(
                animParams.targetAlpha, 0,
                animParams.fadeOutTime > 0 ? (t - shown - animParams.readDelay) / animParams.fadeOutTime : 1);
        else
            alpha =
                Lerp01(0, animParams.targetAlpha, animParams.fadeInTime > 0 ? t / animParams.fadeInTime : 1);
        // The colour is read back first so that only its alpha changes.
        Engine::Colour colour = label->GetColour();
        colour.a = alpha;
        label->SetColour(colour);
    }
    // Leaving the clip in playback, or pausing in it, keeps the label's last text and alpha. A
    // seek through Evaluate can jump past the fade-out, so only then is the alpha cleared here.
    void OnClipStop(bool seekedInEvaluation) override {
        if (typewrite)
            typewrite->Stop();
        if (seekedInEvaluation)
            if (Engine::TextLabel* label = textUi.Get()) {
                Engine::Colour colour = label->GetColour();
                colour.a = 0;
                label->SetColour(colour);
            }
    }

private:
    Engine::Ref<Engine::TextLabel> textUi;
    std::string text;
    Parameters animParams;
    // Empty until the first start that has both a label and a caption.
    std::optional<AnimationTypewrite> typewrite;
};

// Starts the named animation and lets it run; leaving the clip sends the player no stop.
class LegacyAnimationPlayable final : public Playable {
public:
    LegacyAnimationPlayable(Engine::ClipPlayer& player, std::string name)
        : legacyAnimation(player), animationName(std::move(name)) {}
    void OnClipStart() override {
        if (Engine::ClipPlayer* player = legacyAnimation.Get())
            player->Play(animationName);
    }

private:
    Engine::Ref<Engine::ClipPlayer> legacyAnimation;
    std::string animationName;
};

// Owns one notification, made when the graph is built and triggered again at each start.
class NotificationTriggerPlayable final : public Playable {
public:
    NotificationTriggerPlayable(Hierarchy::SceneInitialiser& owner, std::unique_ptr<INotification> note)
        : initialiser(owner), notification(std::move(note)) {}
    void OnClipStart() override {
        Hierarchy::SceneInitialiser* owner = initialiser.Get();
        if (!owner || !notification)
            return;
        // The owner may have no manager, in which case nothing is raised.
        if (NotificationManager* bus = owner->GetNotificationManager())
            bus->Trigger(*notification);
    }

private:
    Engine::Ref<Hierarchy::SceneInitialiser> initialiser;
    std::unique_ptr<INotification> notification;
};

class SetAnimatorStatePlayable final : public Playable {
public:
    // An authored entry with its animator already resolved; a null animator is skipped at the
    // start.
    struct AnimatorState {
        Engine::Ref<Engine::Animator> animator;
        int layer;
        std::string stateName;
        bool setAndDisable;
    };
    explicit SetAnimatorStatePlayable(std::vector<AnimatorState> list) : states(std::move(list)) {}
    void OnClipStart() override {
        for (const AnimatorState& state : states) {
            Engine::Animator* animator = state.animator.Get();
            if (!animator)
                continue;
            // The order matters: the object is activated first, then the state is played and
            // advanced so that its pose is applied, and only then may the animator be switched
            // off. Without setAndDisable its enabled state is left as it was.
            animator->GetSceneObject().SetActive(true);
            animator->Play(state.stateName, state.layer, 1);
            animator->Advance(1);
            if (state.setAndDisable)
                animator->SetEnabled(false);
        }
    }

private:
    std::vector<AnimatorState> states;
};

} // namespace

void AnimatorEnablePlayableAsset::Describe(Engine::TypeBuilder<AnimatorEnablePlayableAsset>& type) {
    type.Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour)
        .Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

// A null animator is passed on as it is; the playable checks for it when the clip starts.
std::unique_ptr<Playable> AnimatorEnablePlayableAsset::CreatePlayable(TimelineDirector& director) {
    return std::make_unique<AnimatorEnablePlayable>(animatorBehaviour.Resolve(director), toEnable);
}

void CutsceneBarsPlayableAsset::Describe(Engine::TypeBuilder<CutsceneBarsPlayableAsset>& type) {
    type.Field("easingType", &CutsceneBarsPlayableAsset::easingType)
        .Field("easingDuration", &CutsceneBarsPlayableAsset::easingDuration)
        .Field("barsRoot", &CutsceneBarsPlayableAsset::barsRoot)
        .Field("slideIn", &CutsceneBarsPlayableAsset::slideIn)
        .Field("slideOut", &CutsceneBarsPlayableAsset::slideOut);
}

float CutsceneBarsPlayableAsset::Ease(EaseType type, float b) {
    switch (type) {
    case EaseType::EaseIn:
        return b * b;
    case EaseType::EaseOut:
        return b * (2 - b);
    case EaseType::EaseInOut:
        return b < 0.5f ? 2 * b * b : b * (4 - 2 * b) - 1;
    case EaseType::Linear:
        break;
    }
    return b;
}

// The order of the root's children decides which bar is which: the first is the top one, the
// second the bottom one. A missing child, or one that is not a RectTransform, stays null and turns
// the whole clip off.
std::unique_ptr<Playable> CutsceneBarsPlayableAsset::CreatePlayable(TimelineDirector& director) {
    Engine::RectTransform* top = nullptr;
    Engine::RectTransform* bottom = nullptr;
    if (Engine::RectTransform* root = barsRoot.Resolve(director)) {
        const auto& children = root->Children();
        if (!children.empty())
            top = dynamic_cast<Engine::RectTransform*>(children[0]);
        if (children.size() > 1)
            bottom = dynamic_cast<Engine::RectTransform*>(children[1]);
    }
    return std::make_unique<CutsceneBarsPlayable>(easingType, top, bottom, easingDuration, slideIn, slideOut);
}

void DestroyObjectsPlayableAsset::Describe(Engine::TypeBuilder<DestroyObjectsPlayableAsset>& type) {
    type.Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

// Names that do not resolve stay in the list as empty references, which the playable skips.
std::unique_ptr<Playable> DestroyObjectsPlayableAsset::CreatePlayable(TimelineDirector& director) {
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    for (const ExposedReference<Engine::SceneObject>& entry : objectsToDestroy)
        objects.emplace_back(entry.Resolve(director));
    return std::make_unique<DestroyObjectsPlayable>(std::move(objects));
}

void FadeToBlackPlayableAsset::Describe(Engine::TypeBuilder<FadeToBlackPlayableAsset>& type) {
    type.Field("fadeUi", &FadeToBlackPlayableAsset::fadeUi)
        .Field("sourceColor", &FadeToBlackPlayableAsset::sourceColor)
        .Field("destinationColor", &FadeToBlackPlayableAsset::destinationColor)
        .Field("resetColor", &FadeToBlackPlayableAsset::resetColor)
        .Field("fadeType", &FadeToBlackPlayableAsset::fadeType)
        .Field("fadeCurve", &FadeToBlackPlayableAsset::fadeCurve);
}

// The curves run from the source colour (0) to the destination colour (1), so FadeFromBlack starts
// at the destination and ends at the source. FadeToFrom reaches the destination at half of the
// clip and returns; FadeFromTo does the reverse.
Engine::AnimationCurve FadeToBlackPlayableAsset::CurveOf(FadeType type,
                                                         const Engine::AnimationCurve& custom) {
    using Engine::Keyframe;
    switch (type) {
    case FadeType::FadeToBlack:
        return Engine::AnimationCurve::Linear(0, 0, 1, 1);
    case FadeType::FadeFromBlack:
        return Engine::AnimationCurve::Linear(0, 1, 1, 0);
    case FadeType::FadeToFrom:
        return Engine::AnimationCurve({Keyframe{0, 0, 0, 0}, Keyframe{0.5f, 1, 0, 0}, Keyframe{1, 0, 0, 0}});
    case FadeType::FadeFromTo:
        return Engine::AnimationCurve({Keyframe{0, 1, 0, 0}, Keyframe{0.5f, 0, 0, 0}, Keyframe{1, 1, 0, 0}});
    case FadeType::Custom:
        return custom;
    }
    // Reached only with a value outside the enumerators.
    return {};
}

// The fade type is turned into a curve here, so the playable knows nothing of types; fadeCurve
// matters only for Custom.
std::unique_ptr<Playable> FadeToBlackPlayableAsset::CreatePlayable(TimelineDirector& director) {
    return std::make_unique<FadeToBlackPlayable>(CurveOf(fadeType, fadeCurve), fadeUi.Resolve(director),
                                                 sourceColor, destinationColor, resetColor);
}

void FadeTypewritePlayableAsset::AnimationParameters::Describe(
    Engine::RecordBuilder<AnimationParameters>& record) {
    record.Field("letterPause", &AnimationParameters::letterPause)
        .Field("fadeInTime", &AnimationParameters::fadeInTime)
        .Field("readDelay", &AnimationParameters::readDelay)
        .Field("fadeOutTime", &AnimationParameters::fadeOutTime)
        .Field("targetAlpha", &AnimationParameters::targetAlpha);
}

void FadeTypewritePlayableAsset::Describe(Engine::TypeBuilder<FadeTypewritePlayableAsset>& type) {
    type.Field("textUi", &FadeTypewritePlayableAsset::textUi)
        .Field("text", &FadeTypewritePlayableAsset::text)
        .Field("parameters", &FadeTypewritePlayableAsset::parameters)
        .Field("sampleText", &FadeTypewritePlayableAsset::sampleText);
}

// The caption is the one given to SetLocalisedText, which therefore has to be called before the
// graph is built; the playable keeps its own copy.
std::unique_ptr<Playable> FadeTypewritePlayableAsset::CreatePlayable(TimelineDirector& director) {
    return std::make_unique<FadeTypewritePlayable>(textUi.Resolve(director), localisedText, parameters);
}

void LegacyAnimationPlayableAsset::Describe(Engine::TypeBuilder<LegacyAnimationPlayableAsset>& type) {
    type.Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation)
        .Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

std::unique_ptr<Playable> LegacyAnimationPlayableAsset::CreatePlayable(TimelineDirector& director) {
    Engine::ClipPlayer* player = legacyAnimation.Resolve(director);
    // A plain Playable, whose callbacks do nothing, takes the place of a clip that has no player
    // or no animation name.
    if (!player || animationName.empty())
        return std::make_unique<Playable>();
    return std::make_unique<LegacyAnimationPlayable>(*player, animationName);
}

void NotificationTriggerPlayableAsset::Describe(Engine::TypeBuilder<NotificationTriggerPlayableAsset>& type) {
    type.Field("initialiser", &NotificationTriggerPlayableAsset::initialiser)
        .Field("notification", &NotificationTriggerPlayableAsset::notification);
}

std::unique_ptr<Playable> NotificationTriggerPlayableAsset::CreatePlayable(TimelineDirector& director) {
    Hierarchy::SceneInitialiser* owner = initialiser.Resolve(director);
    if (!owner)
        return std::make_unique<Playable>();
    // The notification takes its own copy of the name, so renaming the director's object shows in
    // the id only after the next build.
    const std::string& id = director.GetSceneObject().Name();
    std::unique_ptr<INotification> made;
    // Any value other than TimelineEnd produces the start notification.
    if (notification == NotificationType::TimelineEnd)
        made = std::make_unique<NotificationTimelineEnd>(id);
    else
        made = std::make_unique<NotificationTimelineStart>(id);
    return std::make_unique<NotificationTriggerPlayable>(*owner, std::move(made));
}

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Describe(
    Engine::RecordBuilder<AnimatorStateReference>& record) {
    record.Field("animator", &AnimatorStateReference::animator)
        .Field("layer", &AnimatorStateReference::layer)
        .Field("stateName", &AnimatorStateReference::stateName)
        .Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Describe(Engine::TypeBuilder<SetAnimatorStatePlayableAsset>& type) {
    type.Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates);
}

// Entries keep their authored order, so when two of them name the same animator the later one is
// applied last.
std::unique_ptr<Playable> SetAnimatorStatePlayableAsset::CreatePlayable(TimelineDirector& director) {
    std::vector<SetAnimatorStatePlayable::AnimatorState> states;
    for (const AnimatorStateReference& entry : animatorStates)
        states.push_back({Engine::Ref<Engine::Animator>(entry.animator.Resolve(director)), entry.layer,
                          entry.stateName, entry.setAndDisable});
    return std::make_unique<SetAnimatorStatePlayable>(std::move(states));
}

} // namespace Torvane::Timeline
