/*
 * Covers the screen with a full-screen panel and uncovers it again. A `LoadingScreen` loads its
 * panel asynchronously in `Setup` and ties both ends of the panel's transition to itself in
 * `OnMainPanelLoaded`. After that `Display` and `Hide` only move the transition, and callbacks and
 * notifications follow when an end is reached. `LoadingScreenManager` creates the default screen
 * and tracks the one on show, so that showing another sends the previous one away. Displaying or
 * hiding a screen whose panel has not loaded throws.
 */
#include "ui/binding/loading/LoadingScreen.h"

#include "core/managers/Initialiser.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <utility>

VANTREL_REGISTER(Torvane::Ui::UiDataPanelLoadingScreen)
VANTREL_REGISTER(Torvane::Ui::LoadingScreen)
VANTREL_REGISTER(Torvane::Ui::LoadingScreenManager)

namespace Torvane::Ui {

void UiDataPanelLoadingScreen::Describe(Engine::TypeBuilder<UiDataPanelLoadingScreen>& type) {
    // Panel files address the fields by these names, and `PanelFormat` also fills a field left
    // unwritten from a node of the same name, ignoring case: a node "Canvas" of a fitting class
    // ends up in `canvas`. Renaming one here changes what existing files mean.
    type.Field("mainLoadingTransition", &UiDataPanelLoadingScreen::mainLoadingTransition)
        .Field("canvas", &UiDataPanelLoadingScreen::canvas)
        .Field("tipText", &UiDataPanelLoadingScreen::tipText);
}

void LoadingScreen::Setup(IInitialiser& initialiser, UiManager& manager, const std::string& panelName,
                          ResultOperation result, IAssetHandle* parentHandle) {
    BaseNotificationObject::Setup(initialiser);
    uiManager = manager;
    SetName(panelName);
    DefaultAsynchronousOperationOf<std::shared_ptr<UiManager::Panel>> operation(
        [this, result, alive = lifetime.Token()](std::shared_ptr<UiManager::Panel> loaded) {
            // The load can finish after the screen is gone, so the token is tested before anything
            // reaches through `this`; `result` then hears nothing.
            if (!alive.IsAlive())
                return;
            // The panel is wired up before `result` is told, because its handler may display the
            // screen at once, as the one made in `LoadingScreenManager::Initialise` does.
            OnMainPanelLoaded(std::move(loaded));
            panelLoadHandle.reset();
            if (result)
                result->OnComplete(this);
        });
    // These handlers capture `result` alone and not the screen, so they need no lifetime check.
    if (result) {
        operation.failedAction.Add([result](const IError& error) { result->OnFailed(error); });
        operation.exceptionAction.Add([result](std::exception_ptr error) { result->OnException(error); });
        operation.cancelAction.Add([result] { result->OnCancel(); });
    }
    panelLoadHandle = manager.Load<UiManager::Panel>(panelName, std::move(operation), parentHandle, {}, true);
}

void LoadingScreen::OnMainPanelLoaded(std::shared_ptr<UiManager::Panel> loaded) {
    panel = std::move(loaded);
    panelData = panel->GetPanelData<UiDataPanelLoadingScreen>();
    // The transition is required, since `Display` and `Hide` dereference it without a test of
    // their own. The canvas stays optional and is tested in `SetCanvasHidden`.
    if (!panelData || !panelData->mainLoadingTransition)
        throw Engine::InvalidOperationError(Name() + " has no loading transition");
    UiDataStorageNodeAnimate& transition = *panelData->mainLoadingTransition;
    const Engine::OwnerToken owner = lifetime.Token();
    transition.reachedEndOfPlaybackEvent.Subscribe(owner, [this] { OnFullyVisible(); });
    transition.reachedStartOfPlaybackEvent.Subscribe(owner, [this] { OnFullyHidden(); });
    // A loaded panel stays out of sight until `Display` enables its canvas.
    SetCanvasHidden(true);
}

void LoadingScreen::SetCanvasHidden(bool hidden) const {
    if (panelData && panelData->canvas)
        panelData->canvas->disabled.SetValue(hidden);
}

void LoadingScreen::Display(DisplayFlags flags, Callback fullyVisible) {
    if (!panelData)
        throw Engine::InvalidOperationError(Name() + " is displayed before its panel has loaded");
    displayFlags = flags;
    // Subscribed before the transition is touched, because with `Instant` the event fires inside
    // this very call.
    if (fullyVisible)
        fullyVisibleEvent.Subscribe(lifetime.Token(), std::move(fullyVisible));
    SetCanvasHidden(false);
    Trigger(NotificationLoadingScreenStart(*this));
    UiDataStorageNodeAnimate& transition = *panelData->mainLoadingTransition;
    // Flags combine as bits: `Instant | DisposeWhenHidden` is 3, so 3 & 1 takes this branch now,
    // and 3 & 2 makes `OnFullyHidden` dispose of the screen later.
    if (HasFlag(flags, DisplayFlags::Instant)) {
        // Jumping to the end plays nothing, so the transition never reports reaching it: the screen
        // is covered now.
        transition.SetAnimateState(UiDataStorageNodeAnimate::State::End);
        OnFullyVisible();
        return;
    }
    transition.SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
}

void LoadingScreen::Hide(Callback fullyHidden) {
    if (!panelData)
        throw Engine::InvalidOperationError(Name() + " is hidden before its panel has loaded");
    if (fullyHidden)
        fullyHiddenEvent.Subscribe(lifetime.Token(), std::move(fullyHidden));
    // The canvas stays enabled while the transition plays back; `OnFullyHidden` disables it once
    // the start is reached.
    panelData->mainLoadingTransition->SetAnimateState(UiDataStorageNodeAnimate::State::Backward);
}

void LoadingScreen::OnFullyVisible() {
    if (!fullyVisibleEvent.Empty()) {
        fullyVisibleEvent.Invoke(this);
        // Callbacks serve one showing only; without the clear, the next `Display` would call them
        // again.
        fullyVisibleEvent.Clear();
    }
    Trigger(NotificationOnLoadingScreenFullyVisible(*this));
}

void LoadingScreen::OnFullyHidden() {
    if (!fullyHiddenEvent.Empty()) {
        fullyHiddenEvent.Invoke(this);
        fullyHiddenEvent.Clear();
    }
    // Posted ahead of `Dispose`, so listeners still receive a screen that has its panel.
    Trigger(NotificationOnLoadingScreenFullyHidden(*this));
    if (HasFlag(displayFlags, DisplayFlags::DisposeWhenHidden))
        Dispose();
    else
        SetCanvasHidden(true);
}

void LoadingScreen::Dispose() {
    // Each member is emptied before the call that ends what it held, so a nested `Dispose` finds
    // null and does not cancel or close twice.
    if (std::shared_ptr<IAssetHandle> handle = std::exchange(panelLoadHandle, nullptr))
        handle->Cancel();
    if (std::shared_ptr<UiManager::Panel> closing = std::exchange(panel, nullptr))
        if (UiManager* manager = uiManager.Get())
            manager->Close(*closing);
    // A plain pointer to the data of the panel just given up; once it is null, `Display` and
    // `Hide` throw instead of using it.
    panelData = nullptr;
    fullyVisibleEvent.Clear();
    fullyHiddenEvent.Clear();
    BaseNotificationObject::Dispose();
}

void LoadingScreenManager::OnRegister() {
    Manager::OnRegister();
    uiManager = AcquireUiManager();
}

void LoadingScreenManager::OnShutdown() { Manager::OnShutdown(); }

bool LoadingScreenManager::Ready() const {
    // The default screen exists from `Initialise` on, while its panel is still loading, so both
    // the screen and its panel are asked for.
    const LoadingScreen* screen = defaultScreen.Get();
    return screen && screen->Ready();
}

void LoadingScreenManager::Initialise(bool displayWhenLoaded) {
    if (defaultScreen)
        throw Engine::InvalidOperationError("Loading screen is already loaded/loading");
    UiManager* manager = uiManager.Get();
    Initialiser* initialiser = GetInitialiser();
    if (!manager || !initialiser)
        throw Engine::InvalidOperationError("The loading screen manager has not been registered");
    auto result = std::make_shared<DefaultAsynchronousOperationOf<LoadingScreen*>>(
        [this, displayWhenLoaded, alive = Token()](LoadingScreen* screen) {
            if (alive.IsAlive() && displayWhenLoaded)
                Show(*screen, LoadingScreen::DisplayFlags::None, {});
        });
    defaultScreen =
        LoadingScreen::Create<LoadingScreen>(*initialiser, *manager, LoadingScreenSceneName(), result);
}

void LoadingScreenManager::Show(LoadingScreen& screen, LoadingScreen::DisplayFlags flags,
                                LoadingScreen::Callback fullyVisible) {
    // The outgoing screen is not waited for: it plays back while the new one plays forward.
    if (LoadingScreen* current = currentScreen.Get())
        current->Hide({});
    // Set before `Display`, whose callbacks and notifications can run at once and may ask for the
    // current screen.
    currentScreen = screen;
    screen.Display(flags, std::move(fullyVisible));
}

void LoadingScreenManager::Display(LoadingScreen::DisplayFlags flags, LoadingScreen::Callback fullyVisible) {
    LoadingScreen* screen = defaultScreen.Get();
    if (!screen)
        throw Engine::InvalidOperationError("The default loading screen has not been initialised");
    Show(*screen, flags, std::move(fullyVisible));
}

void LoadingScreenManager::Hide(LoadingScreen::Callback fullyHidden) {
    LoadingScreen* current = currentScreen.Get();
    if (!current) {
        if (fullyHidden)
            fullyHidden(nullptr);
        return;
    }
    current->Hide([this, fullyHidden = std::move(fullyHidden), alive = Token()](LoadingScreen* screen) {
        // Another screen may have been shown while this one was playing back. If A is hiding and B
        // is shown meanwhile, A's end finds B here and leaves it current.
        if (alive.IsAlive() && currentScreen.Get() == screen)
            currentScreen = {};
        if (fullyHidden)
            fullyHidden(screen);
    });
}

} // namespace Torvane::Ui
