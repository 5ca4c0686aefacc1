/*
 * Runs the tutorial: it picks the first unfinished phase whose conditions are met, drives it from
 * `LateUpdate` until it stops, and searches again after a pause or when money, aircrew or aircraft
 * change. `Setup` has to come first, since it supplies the game that nearly everything here works
 * on. While a phase runs, its text, mask, pointing hand, world arrow and menu requests pass
 * through this class, which suspends them under popups and clears up afterwards. The controller's
 * enabled state says whether a phase runs; the static `active` trails it until the end of an
 * update, so that `CheckUI` can notice the change.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/input/Input.h"
#include "engine/world/SplinePath.h"
#include "game/tutorial/IdleTutorialGame.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialConditions.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/tutorial/UIBlocker.h"
#include "game/tutorial/WarTutorialLink.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/Runway.h"
#include "game/world/manager/IdleGameManager.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

VANTREL_REGISTER(Game::Tutorial::TutorialController)

namespace Game::Tutorial {

bool TutorialController::active = false;

namespace {

constexpr double NextPhaseDelay = 2.0; // game seconds between two phases
constexpr glm::vec2 HandOutOfSight{20000, 20000};
constexpr float StillTolerance = 0.01f; // canvas units a still element may seem to move

bool SameRect(const Engine::Rect& a, const Engine::Rect& b) {
    // The followed element is compared with its rectangle of the update before, so the tolerance
    // is per update: a slide slower than this counts as standing still.
    return std::abs(a.x - b.x) <= StillTolerance && std::abs(a.y - b.y) <= StillTolerance &&
           std::abs(a.width - b.width) <= StillTolerance && std::abs(a.height - b.height) <= StillTolerance;
}

/// The area two rectangles share; 0 when apart.
float SharedArea(const Engine::Rect& a, const Engine::Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // For x 0 to 100 and y 0 to 50 against x 80 to 180 and y 40 to 90, the shared part is 20 by
    // 10, so 200. Both sides must be positive: rectangles apart in both directions have two
    // negative spans, whose product would look like an area.
    return width > 0 && height > 0 ? width * height : 0;
}

/// Where an element stands on the screen, in pixels.
Engine::Rect OnScreen(const Engine::RectTransform& element) {
    auto* canvas = element.GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
    return Torvane::Ui::RectTransformExtensions::GetScreenRectangle(element,
                                                                    canvas ? &canvas->RootCanvas() : nullptr);
}

} // namespace

// Defined here, where the adapter classes are complete, as a `unique_ptr` needs the full type to
// delete what it owns.
TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::Describe(Engine::TypeBuilder<TutorialController>& type) {
    type.Field("tutorialCharacter", &TutorialController::tutorialCharacter)
        .Field("tutorialText", &TutorialController::tutorialText)
        .Field("uiBlocker", &TutorialController::uiBlocker)
        .Field("arrow", &TutorialController::arrow)
        .Field("tutorialNode", &TutorialController::tutorialNode)
        .Field("canvasListener", &TutorialController::canvasListener)
        .Field("guidePlaces", &TutorialController::guidePlaces);
}

// Starts switched off with the guide hidden, until a search finds a phase to run. `active` is
// static and may still hold what an earlier controller left in it.
void TutorialController::OnCreated() {
    active = false;
    if (Engine::SceneObject* node = tutorialNode.Get())
        node->SetActive(false);
    SetEnabled(false);
}

void TutorialController::OnDestroyed() { active = false; }

// For callers that cannot go on without a game; the methods that may run before `Setup` test the
// pointer themselves and return.
TutorialGame& TutorialController::Game() const {
    if (!game)
        throw Engine::InvalidOperationError("The tutorial has not been set up");
    return *game;
}

// Wraps the game's manager in the adapter the phases use, listens for changes that may meet a
// phase's conditions, and leaves the rest to the other overload. Any other kind of manager is
// refused with an error.
void TutorialController::Setup(Template::IdleTemplateGameManager& manager) {
    auto* idle = dynamic_cast<IdleGameManager*>(&manager);
    if (!idle)
        throw Engine::ArgumentError("The tutorial runs only in the game's own manager");
    ownGame = std::make_unique<IdleTutorialGame>(*idle);
    // Money may be what the next phase waits for. While a phase runs it is not searched for, as
    // the update drives that phase already.
    manager.CurrencyHasChanged.Subscribe(Token(), [this](double, double) {
        if (!active)
            GetNextPhase();
    });
    if (Airfield* airfield = idle->GetAirfield()) {
        airfield->AirCrewHasChanged.Subscribe(Token(), [this](double, double) {
            if (!active)
                GetNextPhase();
        });
        airfield->OnInventoryChanged.Subscribe(Token(), [this] {
            if (!active)
                GetNextPhase();
        });
    }
    // Linked before the final call, because that already searches for a phase, and the search may
    // ask about the war.
    if (WarManager* war = idle->WarManager()) {
        ownWar = std::make_unique<WarTutorialLink>(*war, App());
        SetWar(ownWar.get());
    }
    Setup(*ownGame);
}

void TutorialController::Setup(TutorialGame& target) {
    game = &target;
    // Emptied first, so a second setup does not list the phases twice. The order of the components
    // becomes the order in which phases are tried, and the front one is what `IsFirstPhase` means.
    tutorialPhases.clear();
    std::vector<TutorialPhase*> found;
    GetSceneObject().GetComponents(found);
    for (TutorialPhase* phase : found) {
        tutorialPhases.emplace_back(phase);
        phase->Setup(*this);
    }
    GetNextPhase();
}

TutorialPhase* TutorialController::CurrentPhase() const { return currentPhase.Get(); }

// Leaves an unfinished phase alone; otherwise it takes the first in list order that is incomplete,
// has its conditions met and has a state to enter. With none to take, the controller goes off and
// the listeners or a later search try again.
void TutorialController::GetNextPhase() {
    if (!game)
        return;
    if (TutorialPhase* running = currentPhase.Get(); running && !running->Complete())
        return;
    currentPhase = nullptr;
    // Before the loop, so that a phase opened again can be chosen in this same search.
    ReopenAircraftOrderWhenSecondAircraftIsGone();
    for (const Engine::Ref<TutorialPhase>& each : tutorialPhases) {
        TutorialPhase* phase = each.Get();
        if (phase && !phase->Complete() && FirstWarAlreadyWon(*phase))
            phase->SetComplete(true);
        // `GetNextState` is asked last, so phases that are complete or whose conditions fail are
        // not moved on.
        if (phase && !phase->Complete() && phase->ConditionsMet() && phase->GetNextState()) {
            currentPhase = phase;
            break;
        }
    }
    SetEnabled(currentPhase.Get() != nullptr);
    CheckUI();
    game->ShowPrestigeButton(AllTutorialsDone());
    // Set after `CheckUI`, which compares the old value with the new enabled state.
    active = Enabled();
}

// The first war's phase, left after the war was won and saved (the game was killed or closed before
// its last step): it has nothing left to teach, and played again it would reset the won war and pay
// its rewards a second time.
bool TutorialController::FirstWarAlreadyWon(const TutorialPhase& phase) const {
    return phase.name == WarOnboardingPhase && warLink && warLink->FirstWarComplete();
}

// The first war's phase waits for a second paratrooper aircraft, which the player orders in an earlier
// phase. One lost before the war's phase began, with none other on order, would keep it waiting for
// good: the phase that has the player order is played again, and it starts by setting the hangar
// back to one aircraft.
void TutorialController::ReopenAircraftOrderWhenSecondAircraftIsGone() {
    TutorialPhase* war = PhaseNamed(WarOnboardingPhase);
    // Two aircraft held or due are enough to go on; with one or none, the ordering phase is wanted
    // again.
    if (!war || war->Complete() || FirstWarAlreadyWon(*war) || !game->AirfieldInitialised() ||
        game->AircraftHeldOrDue(AircraftId::Invasion1_Para) >= 2)
        return;
    TutorialPhase* order = AircraftOrderPhase();
    // An ordering phase that is not complete is still to be played, so there is nothing to reopen.
    if (!order || !order->Complete())
        return;
    order->SetComplete(false);
    order->Setup(*this);
}

TutorialPhase* TutorialController::PhaseNamed(const std::string& name) const {
    for (const Engine::Ref<TutorialPhase>& phase : tutorialPhases)
        if (phase && phase->name == name)
            return phase.Get();
    return nullptr;
}

/// The phase with a step that waits for an aircraft order.
TutorialPhase* TutorialController::AircraftOrderPhase() const {
    // Found by what its steps wait for instead of by name, so the phase can be renamed freely. If
    // several phases have such a step, the first in the list counts.
    for (const Engine::Ref<TutorialPhase>& phase : tutorialPhases) {
        if (!phase)
            continue;
        for (const Engine::Ref<TutorialState>& state : phase->states)
            if (state)
                for (const Engine::Ref<TutorialCondition>& condition : state->conditions)
                    if (dynamic_cast<const TutorialConditionWaitForAircraftOrder*>(condition.Get()))
                        return phase.Get();
    }
    return nullptr;
}

void TutorialController::ScheduleNextPhase() {
    // A new request restarts the pause: asked at 0 and again at 1.5 seconds, the search runs once,
    // at 3.5.
    if (nextPhaseCall)
        CancelCall(nextPhaseCall);
    nextPhaseCall = CallLater(NextPhaseDelay, [this] {
        // Cleared before the search, so that a later request does not try to cancel a call that
        // has already run.
        nextPhaseCall = 0;
        GetNextPhase();
    });
}

void TutorialController::LateUpdate() { UpdateTutorialState(); }

// One turn of the tutorial. The order matters: a popup stops everything, what it hid comes back
// next, then a refused menu is retried and the pointers are brought up to date, and after that the
// phase moves on.
void TutorialController::UpdateTutorialState() {
    if (!game)
        return;
    // A HUD popup holds the tutorial, and stands clear of its mask and its guide until it closes.
    UIBlocker* blocker = uiBlocker.Get();
    Engine::SceneObject* node = tutorialNode.Get();
    if (game->BlockingMenusOpen()) {
        if (blocker && blocker->GetSceneObject().ActiveSelf()) {
            blocker->GetSceneObject().SetActive(false);
            // Remembers that the popup was the reason. A mask or guide that was already off is not
            // marked, so closing the popup does not bring it up.
            blockerSuspended = true;
        }
        if (node && node->ActiveSelf()) {
            node->SetActive(false);
            guideSuspended = true;
        }
        return;
    }
    if (blockerSuspended) {
        blockerSuspended = false;
        if (blocker && blocker->GetTransform().Parent())
            blocker->GetSceneObject().SetActive(true);
    }
    if (guideSuspended) {
        guideSuspended = false;
        if (node)
            node->SetActive(true);
    }
    // A touch puts the text away, but not within `TAP_TIME` of `stateTime`, so a tap that comes
    // too early does not hide it.
    const auto now = static_cast<float>(App().GetTime().time);
    if (node && node->ActiveSelf() && !Engine::Input::Of(App()).State().Touches().empty() &&
        now - stateTime > TAP_TIME)
        if (TutorialCanvasListener* listener = canvasListener.Get())
            listener->Hide();
    if (pendingMenu && pendingMenu())
        pendingMenu = nullptr;
    UpdateFollowedFocus();
    UpdateWorldArrow();
    TutorialPhase* phase = currentPhase.Get();
    const bool running = phase && phase->UpdatePhase();
    SetEnabled(running);
    // The phase is over or there is none: release what a step may have left, such as blocked input
    // or the arrow, and look for another phase after the pause.
    if (!running) {
        pendingMenu = nullptr;
        StopFollowingFocus();
        game->SetInputEnabled(true);
        ShowWorld3DArrow(nullptr);
        if (node)
            node->SetActive(false);
        ScheduleNextPhase();
    }
    CheckUI();
    active = Enabled();
}

// Runs the update at once instead of waiting for the next frame, and tells whether the purchase
// moved the tutorial on, either to another phase or to another step of the same one. Going from
// step 2 to step 3 gives true; staying at step 2 gives false.
bool TutorialController::UpdateAfterPurchase() {
    if (!active)
        return false;
    TutorialPhase* phase = currentPhase.Get();
    const int step = phase ? phase->StateIndex() : -1;
    UpdateTutorialState();
    return currentPhase.Get() != phase || (phase && phase->StateIndex() != step);
}

void TutorialController::CheckUI() {
    // Acts only on a change, for which `active` must still hold the former state; a caller that
    // sets it too soon would leave the settings button as it was.
    if (active != Enabled())
        game->SetSettingsButtonEnabled(!Enabled());
}

// Completes all phases and then undoes whatever any step could have switched, without asking which
// one was running. A search that is still scheduled does no harm, as it finds no phase left to
// start.
void TutorialController::SkipAll() {
    if (!game)
        return;
    for (const Engine::Ref<TutorialPhase>& phase : tutorialPhases)
        if (phase)
            phase->SetComplete(true);
    SetEnabled(false);
    CheckUI();
    HideBlocker();
    ShowWorld3DArrow(nullptr); // no longer updated once the controller is off
    pendingMenu = nullptr;
    // `HideBlocker` has dropped the mask's own mark; with this one gone too, a closing popup
    // brings neither back.
    guideSuspended = false;
    game->SetInputEnabled(true);
    game->ShowUIButtons(true);
    game->SetBusEnabled(true);
    game->SetAircrewEnabled(true); // graduates become aircrew again, as at the tutorial's end
    game->PauseTraining(false);
    game->PauseEntrance(false);
    if (warLink)
        warLink->UnPauseBattle();
    game->SetUIButtonsEnabled(true);
    game->ShowPrestigeButton(true);
    game->SetSoldierAgentsActive(true);
    game->SetAllAgentsPaused(false);
    if (TutorialCanvasListener* listener = canvasListener.Get())
        listener->Hide();
    game->StopFollowing();
    game->ResetZoomDamping();
    active = Enabled();
}

// An empty list counts as done, which also lets the prestige button show.
bool TutorialController::AllTutorialsDone() const {
    for (const Engine::Ref<TutorialPhase>& phase : tutorialPhases)
        if (phase && !phase->Complete())
            return false;
    return true;
}

bool TutorialController::IsFirstPhase() const {
    return Enabled() && !tutorialPhases.empty() && currentPhase.Get() &&
           currentPhase.Get() == tutorialPhases.front().Get();
}

void TutorialController::MarkPhaseComplete() {
    if (TutorialPhase* phase = currentPhase.Get())
        phase->SetComplete(true);
}

void TutorialController::SetText(const std::string& textId) {
    const std::string text = Game().Localise(textId, TextSheet);
    TutorialCanvasListener* listener = canvasListener.Get();
    // A text that ends in its own id is taken as having no translation: id `step_a` with text
    // `missing/step_a` hides the guide. The size test comes first because the subtraction would
    // wrap around for a shorter text.
    if (text.size() >= textId.size() &&
        text.compare(text.size() - textId.size(), textId.size(), textId) == 0) {
        if (listener)
            listener->Hide();
        return;
    }
    std::string shown = text;
    // Puts the current world's name in place of the first `{0}`; a second one would stay in the
    // text as it is.
    if (const auto at = shown.find("{0}"); at != std::string::npos)
        shown.replace(at, 3, Game().Localise(Game().CurrentWorldId(), "worlds"));
    if (Engine::TextLabel* label = tutorialText.Get())
        label->SetText(shown);
    if (Engine::SceneObject* node = tutorialNode.Get())
        node->SetActive(true);
    if (listener)
        listener->Show();
    PlaceGuide(); // the step may show a dialog the guide stands clear of
}

void TutorialController::SetCharacterPose(TutorialCharacter::Pose pose) {
    if (TutorialCharacter* character = tutorialCharacter.Get())
        character->SetPose(pose);
}

Engine::Canvas* TutorialController::NodeCanvas() const {
    Engine::SceneObject* node = tutorialNode.Get();
    if (!node)
        return nullptr;
    if (auto* own = node->GetComponent<Engine::Canvas>())
        return own;
    return node->GetComponentInParent<Engine::Canvas>(true);
}

void TutorialController::ShowBlocker() {
    // Otherwise the next update could cut the followed element's hole into the full mask again.
    // `UpdateFollowedFocus` calls `MaskScreen` directly, as it needs the mask while it keeps
    // watching.
    StopFollowingFocus();
    MaskScreen();
}

void TutorialController::MaskScreen() {
    holeCanvas = nullptr;
    UIBlocker* blocker = uiBlocker.Get();
    Engine::Canvas* canvas = NodeCanvas();
    if (blocker && canvas) {
        blocker->Show(*canvas, false);
        // Under the guide and her text, which share the canvas.
        blocker->GetTransform().SetAsFirstSibling();
        blocker->SetHandPositionAndRotation(HandOutOfSight, 45);
    }
    PlaceGuide();
}

void TutorialController::ShowBlocker(Engine::Canvas& canvas, Engine::Rect screenRect, glm::vec2 handPosition,
                                     float handRotation, bool showArrow, float cornerRadius) {
    if (UIBlocker* blocker = uiBlocker.Get())
        blocker->Show(canvas, screenRect, handPosition, handRotation, showArrow, cornerRadius);
    // Kept for `KeptClear`, so it has to be set before the guide is placed. Following goes on
    // here, unlike in the overload without arguments.
    holeCanvas = &canvas;
    hole = screenRect;
    PlaceGuide();
}

// This overload and the next pass straight to the blocker: the remembered hole and the guide's
// place stay as they were.
void TutorialController::ShowBlocker(Engine::RectTransform& element, bool showArrow) {
    if (UIBlocker* blocker = uiBlocker.Get())
        blocker->Show(element, showArrow);
}

void TutorialController::ShowBlocker(Engine::Canvas& canvas, bool showArrow) {
    if (UIBlocker* blocker = uiBlocker.Get())
        blocker->Show(canvas, showArrow);
}

void TutorialController::HideBlocker() {
    StopFollowingFocus();
    LiftMask();
}

void TutorialController::LiftMask() {
    holeCanvas = nullptr;
    // Without this, closing a popup would show a mask that was lifted in the meantime.
    blockerSuspended = false;
    if (UIBlocker* blocker = uiBlocker.Get())
        blocker->Hide();
    PlaceGuide();
}

// Starts watching an element that may still be sliding in. The focus should already hold its
// measured `screenRect`, since that is what the first update compares with.
void TutorialController::FollowFocus(TutorialActionFocusOnButton& focus) {
    followed = &focus;
    followedElapsed = 0;
    followedStillFrames = 0;
    followedFound = focus.focusOn.Get() != nullptr && focus.canvas.Get() != nullptr;
    followedSettled = false;
    followedLifted = false;
    followedRect = focus.screenRect;
}

void TutorialController::StopFollowingFocus() { followed = nullptr; }

void TutorialController::UpdateFollowedFocus() {
    TutorialActionFocusOnButton* focus = followed.Get();
    if (!focus)
        return;
    followedElapsed += App().GetTime().deltaTime;
    // Measured even after the element has settled, because that is how its disappearance is
    // noticed.
    const bool found = focus->Measure(*this);
    if (!found) {
        if (followedFound && !followedSettled)
            MaskScreen(); // it went away on its way in: nothing may be touched where it was
        // There is nothing to point at: the player is let go rather than held, free to bring it back
        // (a menu closed by mistake is opened again), and it is watched for.
        if (!followedLifted && ((followedSettled && followedFound) || followedElapsed > FocusGiveUpSeconds)) {
            // `HideBlocker` would end the following as well, and the element could then not be
            // pointed at when it returns.
            LiftMask();
            followedLifted = true;
        }
        // Cleared after the tests above, which need the former value to recognise the update in
        // which the element went away.
        followedFound = false;
        followedStillFrames = 0;
        return;
    }
    if (followedSettled && followedFound)
        return; // it stands where it was pointed at
    if (!followedFound) {
        // Come at last, or back after it went: pointed at once it stands still.
        followedSettled = false;
        followedLifted = false;
        followedElapsed = 0;
    }
    // While the element moves, the hole is drawn anew and the count starts over. It settles after
    // `FocusStillFrames` unchanged updates in a row, or when the time runs out even if it still
    // moves.
    if (followedFound && SameRect(focus->screenRect, followedRect)) {
        ++followedStillFrames;
    } else {
        followedStillFrames = 0;
        focus->Show(*this);
    }
    followedFound = true;
    followedRect = focus->screenRect;
    if (followedStillFrames >= FocusStillFrames || followedElapsed > FocusGiveUpSeconds)
        followedSettled = true;
}

// Moves the guide to the listed place that hides least of what must stay visible. The first free
// place ends the search, and on a tie the earlier one wins: covered areas of 300, 120 and 120
// choose the second. The list's order is therefore the order of preference.
void TutorialController::PlaceGuide() {
    Engine::SceneObject* node = tutorialNode.Get();
    auto* panel = node ? dynamic_cast<Engine::RectTransform*>(&node->GetTransform()) : nullptr;
    if (!panel)
        return;
    const std::vector<Engine::Rect> clear = KeptClear();
    Engine::RectTransform* chosen = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Engine::Ref<Engine::RectTransform>& each : guidePlaces) {
        Engine::RectTransform* place = each.Get();
        if (!place)
            continue;
        const Engine::Rect at = OnScreen(*place);
        float covered = 0;
        for (const Engine::Rect& rect : clear)
            covered += SharedArea(at, rect);
        if (covered < least) {
            least = covered;
            chosen = place;
        }
        if (covered <= 0)
            break;
    }
    if (!chosen)
        return;
    // The layout values are copied, not the screen position, so the panel matches the place only
    // under a parent of the same rectangle.
    panel->SetAnchors(chosen->AnchorMin(), chosen->AnchorMax());
    panel->SetPivot(chosen->Pivot());
    panel->SetAnchoredPosition(chosen->AnchoredPosition());
    panel->SetSizeDelta(chosen->SizeDelta());
}

std::vector<Engine::Rect> TutorialController::KeptClear() const {
    std::vector<Engine::Rect> clear;
    if (const Engine::Canvas* canvas = holeCanvas.Get()) {
        // The hole is in canvas units and the rest in pixels. At scale 2, a hole at 10, 20 sized
        // 100 by 50 becomes 20, 40 sized 200 by 100; a scale of zero or less counts as 1.
        const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
        clear.push_back({hole.x * scale, hole.y * scale, hole.width * scale, hole.height * scale});
    }
    if (const UIBlocker* blocker = uiBlocker.Get(); blocker && blocker->GetSceneObject().ActiveInHierarchy())
        for (const Engine::Ref<Engine::RectTransform>& pointer : {blocker->hand, blocker->arrow})
            if (pointer && pointer->GetSceneObject().ActiveInHierarchy())
                clear.push_back(OnScreen(*pointer.Get()));
    // Goes through all rect transforms of the application, so this is costly to call often.
    for (Engine::RectTransform* rect : App().FindAll<Engine::RectTransform>())
        if (rect->GetSceneObject().CompareTag(GuideClearTag) && rect->GetSceneObject().ActiveInHierarchy())
            clear.push_back(OnScreen(*rect));
    return clear;
}

void TutorialController::SetHandPositionAndRotation(glm::vec2 position, float rotation) {
    if (UIBlocker* blocker = uiBlocker.Get())
        blocker->SetHandPositionAndRotation(position, rotation);
}

void TutorialController::ChangeHandRotation(float rotation) {
    if (UIBlocker* blocker = uiBlocker.Get())
        blocker->ChangeHandRotation(rotation);
}

void TutorialController::OpenMenu(std::function<bool()> open) {
    // Tried at once; if the menu refuses, the function is kept and `UpdateTutorialState` repeats
    // it until it returns true. Success or an empty function also drops an older request that was
    // still waiting.
    pendingMenu = open && !open() ? std::move(open) : nullptr;
}

void TutorialController::ShowWorld3DArrow(Engine::Transform* point) {
    arrowPoint = point;
    Engine::SceneObject* pointer = arrow.Get();
    if (!pointer)
        return;
    if (point) {
        Engine::Transform& transform = pointer->GetTransform();
        const glm::vec3 target = point->Position();
        // Takes the point's x and z but keeps the arrow's own height: an arrow at height 3 sent to
        // 10, 0, 5 stands at 10, 3, 5. It is placed once and does not follow a point that moves.
        transform.SetPosition({target.x, transform.Position().y, target.z});
    }
    UpdateWorldArrow();
}

void TutorialController::UpdateWorldArrow() {
    // Evaluated again at each update, so the arrow hides under an open menu and returns when it
    // closes, as long as it has a point.
    if (Engine::SceneObject* pointer = arrow.Get())
        pointer->SetActive(arrowPoint.Get() && !(game && game->MenuOpen()));
}

// A first war left half way would keep the aircraft it took and its missions' states; the phase
// starts again at the next launch, so it gets them back. A war already won keeps what it won.
void TutorialController::OnQuit() {
    TutorialPhase* phase = currentPhase.Get();
    if (!game || !phase || phase->name != WarOnboardingPhase || phase->Complete() ||
        FirstWarAlreadyWon(*phase))
        return;
    game->HackHangarCapacity();
    // Two is also the number with which the aircraft order phase is not reopened at the next
    // search.
    game->HackInventory(AircraftId::Invasion1_Para, 2);
    if (warLink)
        warLink->ResetCurrentWar();
    // Other parts may have written the game already on the way out.
    game->Save();
}

} // namespace Game::Tutorial
