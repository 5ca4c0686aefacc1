#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/core/UiGeometry.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialCharacter.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
class SceneObject;
class TextLabel;
class Transform;
} // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Game::Tutorial {

class TutorialCanvasListener;
class TutorialGame;
class TutorialPhase;
class TutorialState;
class TutorialWar;
class UIBlocker;

/// Leads a new player through the game: picks the next phase whose conditions hold, advances its
/// steps once a frame after every update, remembers finished phases, and tells the rest of the game
/// whether a phase runs (`active`).
class TutorialController : public Engine::Component {
    VANTREL_TYPE(TutorialController, Engine::Component)
public:
    static constexpr float TAP_TIME = 1.8f;
    static constexpr const char* WarOnboardingPhase = "War_Onboarding";
    static constexpr const char* TextSheet = "ftue";
    /// Shown elements with this tag, such as a dialog, are kept clear of the guide.
    static constexpr const char* GuideClearTag = "GuideClear";
    /// A phase runs.
    static bool active;

    Engine::Ref<TutorialCharacter> tutorialCharacter;
    Engine::Ref<Engine::TextLabel> tutorialText;
    Engine::Ref<UIBlocker> uiBlocker;
    Engine::Ref<Engine::SceneObject> arrow;
    Engine::Ref<Engine::SceneObject> tutorialNode;
    Engine::Ref<TutorialCanvasListener> canvasListener;
    /// Where the guide and her bubble may stand, in the order she prefers them (see `PlaceGuide`).
    std::vector<Engine::Ref<Engine::RectTransform>> guidePlaces;

    TutorialController();
    ~TutorialController() override;

    /// Sets the tutorial up against the game's manager, listens for what may start a phase, and
    /// looks for the first phase.
    void Setup(Template::IdleTemplateGameManager& manager);
    /// The same against any game; the controller does not own it.
    void Setup(TutorialGame& game);
    /// The war's side; none until the war exists.
    void SetWar(TutorialWar* war) { warLink = war; }
    [[nodiscard]] bool IsSetUp() const { return game != nullptr; }
    [[nodiscard]] TutorialGame& Game() const;
    [[nodiscard]] TutorialWar* War() const { return warLink; }

    void GetNextPhase();
    void UpdateTutorialState();
    /// After a purchase in a menu: while a phase runs, its step is tried at once, so that a purchase
    /// step advances in the same frame. True when the step moved on.
    bool UpdateAfterPurchase();
    void SkipAll();
    [[nodiscard]] bool AllTutorialsDone() const;
    [[nodiscard]] bool IsFirstPhase() const;
    void MarkPhaseComplete();
    [[nodiscard]] TutorialPhase* CurrentPhase() const;
    [[nodiscard]] const std::vector<Engine::Ref<TutorialPhase>>& Phases() const { return tutorialPhases; }
    /// Game seconds at which the current step started.
    [[nodiscard]] float StateTime() const { return stateTime; }
    void SetStateTime(float value) { stateTime = value; }

    void SetText(const std::string& textId);
    void SetCharacterPose(TutorialCharacter::Pose pose);

    // The screen mask.
    /// Covers the whole screen with the hand out of sight.
    void ShowBlocker();
    void ShowBlocker(Engine::Canvas& canvas, Engine::Rect screenRect, glm::vec2 handPosition,
                     float handRotation, bool showArrow, float cornerRadius = 0);
    void ShowBlocker(Engine::RectTransform& element, bool showArrow);
    void ShowBlocker(Engine::Canvas& canvas, bool showArrow);
    void HideBlocker();
    void SetHandPositionAndRotation(glm::vec2 position, float rotation);
    void ChangeHandRotation(float rotation);
    /// Opens a menu the steps after rely on. While another menu slides the menus refuse, so it is
    /// asked for again each frame until it opens; a menu the player opened meanwhile gives way to it.
    void OpenMenu(std::function<bool()> open);
    /// A menu asked for by `OpenMenu` has not opened yet.
    [[nodiscard]] bool MenuPending() const { return static_cast<bool>(pendingMenu); }
    /// The arrow over a point of the world, or none. While a menu is open the arrow waits hidden: the
    /// menu covers the lower part of the world, and the hand points at what to press in it.
    void ShowWorld3DArrow(Engine::Transform* point);
    /// Keeps the focus's hole on what it points at, frame by frame, until that has stood still for
    /// a few frames: a menu may still be sliding in, or its rows may not be there yet. What is not
    /// found within `FocusGiveUpSeconds` lifts the mask, so that the player can go on. Once it stands
    /// still it is only watched: when it goes (its menu closed) the mask is lifted, and when it comes
    /// back it is pointed at again. Any other change of the mask ends the following.
    void FollowFocus(TutorialActionFocusOnButton& focus);
    /// The hole follows what it points at while that moves.
    [[nodiscard]] bool FollowingFocus() const { return followed.Get() != nullptr && !followedSettled; }
    static constexpr double FocusGiveUpSeconds = 3.0;
    static constexpr int FocusStillFrames = 3;

    /// The game is closing: a first war left half way gives back what it took, and the game is
    /// written again.
    void OnQuit();

    void OnCreated() override;
    void LateUpdate() override;
    void OnDestroyed() override;
    void OnQuitting() override { OnQuit(); }

private:
    static void Describe(Engine::TypeBuilder<TutorialController>& type);
    void CheckUI();
    void ScheduleNextPhase();
    [[nodiscard]] bool FirstWarAlreadyWon(const TutorialPhase& phase) const;
    void ReopenAircraftOrderWhenSecondAircraftIsGone();
    [[nodiscard]] TutorialPhase* PhaseNamed(const std::string& name) const;
    [[nodiscard]] TutorialPhase* AircraftOrderPhase() const;
    void UpdateFollowedFocus();
    void UpdateWorldArrow();
    void StopFollowingFocus();
    /// The mask gone, and any focus still watched.
    void LiftMask();
    /// The whole screen masked, keeping any focus that is being followed.
    void MaskScreen();
    /// The guide and her bubble take the first of `guidePlaces` that covers none of what the step
    /// shows (the hole, the hand or arrow beside it, shown elements tagged `GuideClearTag`), or else
    /// the one that covers the least of it.
    void PlaceGuide();
    /// What the guide must not cover now, in screen pixels.
    [[nodiscard]] std::vector<Engine::Rect> KeptClear() const;
    [[nodiscard]] Engine::Canvas* NodeCanvas() const;

    std::unique_ptr<TutorialGame> ownGame;
    std::unique_ptr<TutorialWar> ownWar;
    TutorialGame* game = nullptr;
    TutorialWar* warLink = nullptr;
    std::vector<Engine::Ref<TutorialPhase>> tutorialPhases;
    Engine::Ref<TutorialPhase> currentPhase;
    float stateTime = 0;
    Engine::DelayedCallId nextPhaseCall = 0;
    bool blockerSuspended = false;             // hidden while a HUD popup shows
    bool guideSuspended = false;               // the guide's panel, likewise
    std::function<bool()> pendingMenu;         // an open the menus refused, asked for again
    Engine::Ref<Engine::Transform> arrowPoint; // where the world's arrow stands, when it is shown
    Engine::Ref<TutorialActionFocusOnButton> followed;
    double followedElapsed = 0; // game seconds it has been followed while the tutorial ran
    Engine::Rect followedRect;
    int followedStillFrames = 0;
    bool followedFound = false;
    bool followedSettled = false; // it stood still: only watched for going and coming back
    bool followedLifted = false;  // the mask was lifted since it was not there
    // The focus's hole, in its canvas's units; none while the screen is masked whole or free.
    Engine::Ref<Engine::Canvas> holeCanvas;
    Engine::Rect hole;
};

} // namespace Game::Tutorial
