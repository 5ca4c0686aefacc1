#pragma once

#include "template/bounce/UiDataStorageNodeBounce.h"
#include "ui/binding/populators/UiPopulator.h"

#include <map>
#include <optional>

namespace Engine {
class AnimationClip;
class ClipPlayer;
} // namespace Engine

namespace Template {

/// Plays the clip of its bounce node's animation on its own object. The clips are the content's
/// "Animation/animation_bounce_" + the animation's name in lower case; an animation without a clip
/// stops the element instead. Clips advance by the UI clock (real time, capped per frame, times the
/// UI time scale) rather than by game time.
class UiBouncePopulator : public Torvane::Ui::UiPopulator {
    VANTREL_TYPE(UiBouncePopulator, Torvane::Ui::UiPopulator)
public:
    static constexpr const char* ClipFolder = "Animation/";
    static constexpr const char* ClipPrefix = "animation_bounce_";

    [[nodiscard]] Torvane::Ui::UiDataStorageNode* Node() const override { return bounceData.Get(); }
    void Register(Torvane::Ui::UiDataStorageNode& node) override;
    void Refresh() override;

    void OnEnabled() override;
    void OnDisabled() override;

    [[nodiscard]] Engine::ClipPlayer* AnimationBehaviour() const;
    [[nodiscard]] std::optional<UiDataStorageNodeBounce::Animation> CurrentAnimation() const {
        return currentAnimation;
    }

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiBouncePopulator>& type);
    void StartClip(UiDataStorageNodeBounce::Animation value);
    void StopClip();
    void FollowUiClock();

    Engine::Ref<Engine::ClipPlayer> animationBehaviour;
    Engine::Ref<UiDataStorageNodeBounce> bounceData;
    std::optional<UiDataStorageNodeBounce::Animation> currentAnimation;
    std::map<UiDataStorageNodeBounce::Animation, Engine::Ref<Engine::AnimationClip>> animationMap;
    bool startedPlaying = false;
    bool wasPlaying = false;
};

} // namespace Template
