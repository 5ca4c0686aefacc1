#pragma once

#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"
#include "game/tutorial/TutorialCharacter.h"

#include <string>
#include <vector>

namespace Game::Tutorial {

class TutorialController;

/// One test of a tutorial step or phase. Conditions are assets: what one counts or remembers lasts
/// for the whole run, also into a later step that lists the same asset.
class TutorialCondition : public Engine::DataAsset {
    VANTREL_TYPE(TutorialCondition, Engine::DataAsset)
public:
    [[nodiscard]] virtual bool GetIsVerified(TutorialController& controller);
};

/// One thing a tutorial step does when it completes.
class TutorialAction : public Engine::DataAsset {
    VANTREL_TYPE(TutorialAction, Engine::DataAsset)
public:
    virtual void Execute(TutorialController& controller);
};

/// One step of a phase: a text on the "ftue" sheet under its id and a pose of the guide while it
/// waits for all its conditions; then its actions run, in order.
class TutorialState : public Engine::DataAsset {
    VANTREL_TYPE(TutorialState, Engine::DataAsset)
public:
    std::string id;
    bool inputEnabled = false;
    TutorialCharacter::Pose characterPose = TutorialCharacter::Pose::pose_01;
    std::vector<Engine::Ref<TutorialCondition>> conditions;
    std::vector<Engine::Ref<TutorialAction>> actions;

    virtual void Setup(TutorialController& controller);
    [[nodiscard]] virtual bool GetCanStart() { return true; }
    virtual void Start();
    virtual void Stop() {}
    /// One of its conditions is a tap.
    [[nodiscard]] bool NeedsTap() const;
    [[nodiscard]] TutorialController* Controller() const { return controller.Get(); }

private:
    static void Describe(Engine::TypeBuilder<TutorialState>& type);
    Engine::Ref<TutorialController> controller;
};

// Content lists steps, conditions and actions by asset name or writes them in place.
void ReadValue(Engine::Ref<TutorialCondition>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context);
void ReadValue(Engine::Ref<TutorialAction>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context);
void ReadValue(Engine::Ref<TutorialState>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context);

} // namespace Game::Tutorial
