/*
 * Makes menus from panel scenes on demand, caches them by key and slides them in and out. An
 * opening call goes through Acquire, which returns the cached menu or builds one, then through
 * Open, which makes it current and starts TransitionCoroutine. That routine moves both menus,
 * switches their objects on and off and raises TransitionDoneAction at its end. The opening calls
 * and CloseMenu do nothing while animating is set. The main camera's layer mask is shared state:
 * Setup saves it, a finished full-screen menu sets it to zero, and each transition or forced close
 * puts it back.
 */
#include "game/menus/GameMenuController.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/input/Input.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/HangarMenu.h"
#include "game/menus/RushConstructionPopup.h"
#include "game/menus/VideoRewardPopup.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/camera/DragCameraController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/camera/MainCamera.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <algorithm>
#include <glm/common.hpp>

VANTREL_REGISTER(Game::GameMenuController)

namespace Game {

void GameMenuController::MenuEntry::Describe(Engine::RecordBuilder<MenuEntry>& record) {
    record.Field("key", &MenuEntry::key).Field("menuPrefab", &MenuEntry::menuPrefab);
}

// Lists the authored settings alone; run-time state such as currentMenu, menuInstances and
// animating is left out.
void GameMenuController::Describe(Engine::TypeBuilder<GameMenuController>& type) {
    type.Field("root", &GameMenuController::root)
        .Field("transitionDuration", &GameMenuController::transitionDuration)
        .Field("slideInCurve", &GameMenuController::slideInCurve)
        .Field("slideOutCurve", &GameMenuController::slideOutCurve)
        .Field("menuPrefabs", &GameMenuController::menuPrefabs)
        .Field("topInset", &GameMenuController::topInset)
        .Field("viewGlide", &GameMenuController::viewGlide);
}

void GameMenuController::Update() {
    GameMenu* menu = currentMenu.Get();
    // A back press during a slide is ignored, as CloseMenu would refuse it then anyway.
    if (!menu || animating || !Engine::Input::Of(App()).State().BackPressed())
        return;
    Engine::Button* close = menu->closeButton.Get();
    if (!close || !close->GetSceneObject().ActiveInHierarchy() || !close->IsInteractable())
        return;
    // Pressed as a tap would press it, so that whatever else listens to it (an offer cancelling its
    // advert) hears it too.
    if (Torvane::Ui::RectTransformExtensions::TakesTapAtCentre(close->GetSceneObject(),
                                                               close->GetSceneObject()))
        close->Press();
}

// Has to run before the first menu is made, since a menu acquired without a manager is cached
// without its own Setup and handed out like that afterwards. It must also run while the camera
// still draws its normal layers: the mask read here is the one put back later, so reading it under
// a full-screen menu would save zero.
void GameMenuController::Setup(Template::IdleTemplateGameManager& manager) {
    gameManager = &manager;
    canvas = Engine::Ref<Engine::Canvas>(GetSceneObject().GetComponentInParent<Engine::Canvas>(true));
    if (Engine::ViewCamera* camera = Torvane::MainCamera(App()))
        cullingMask = camera->layerMask;
}

Template::IdleTemplateGameManager* GameMenuController::GameManager() const { return gameManager; }

std::string GameMenuController::GetMenuPrefab(const std::string& key) const {
    // With duplicate keys the first entry wins. The empty string for an unknown key is what makes
    // Acquire answer null.
    const auto found = std::find_if(menuPrefabs.begin(), menuPrefabs.end(),
                                    [&](const MenuEntry& entry) { return entry.key == key; });
    return found == menuPrefabs.end() ? std::string() : found->menuPrefab;
}

// Null both for a key never opened and for an entry whose menu no longer exists. In the second
// case Acquire builds a new menu and overwrites the entry.
GameMenu* GameMenuController::CachedMenu(const std::string& key) const {
    const auto found = menuInstances.find(key);
    return found == menuInstances.end() ? nullptr : found->second.Get();
}

GameMenu* GameMenuController::CreateMenu(const std::string& panel, bool stretch) {
    // The panel's scene is built at once; its menu moves into the controller's scene and the rest
    // of the panel goes with its scene.
    Engine::Scene& scene = App().GetResources().LoadScene(Torvane::Ui::UiManager::PanelSceneName(panel));
    GameMenu* menu = nullptr;
    for (Engine::SceneObject* each : scene.Roots())
        if (!menu)
            menu = each->GetComponentInChildren<GameMenu>(true);
    // The panel's scene is unloaded before the throw, so a panel without a menu does not stay
    // loaded. Acquire has stored nothing by then, and the next request tries the panel again.
    if (!menu) {
        App().UnloadScene(scene);
        throw Engine::KeyNotFoundError("The panel '" + panel + "' holds no menu");
    }
    // The move to the new parent has to come before the unload, which would otherwise take the
    // menu away with its scene.
    menu->GetTransform().SetParent(root ? &root->GetTransform() : &GetTransform(), stretch);
    App().UnloadScene(scene);
    menu->SetController(this);
    return menu;
}

GameMenu* GameMenuController::Acquire(const std::string& menuId, bool stretch) {
    if (GameMenu* cached = CachedMenu(menuId))
        return cached;
    const std::string panel = GetMenuPrefab(menuId);
    if (panel.empty())
        return nullptr;
    GameMenu* menu = CreateMenu(panel, stretch);
    if (gameManager)
        menu->Setup(*gameManager);
    menuInstances[menuId] = Engine::Ref<GameMenu>(menu);
    // Zero offsets put the menu's edges on its anchors, and the scale is reset because the menu
    // has just changed parents. Popups pass false and keep their authored place and size.
    if (stretch)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&menu->GetTransform())) {
            rect->SetLocalScale(glm::vec3(1));
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    return menu;
}

GameMenu* GameMenuController::Open(const std::string& menuId, GameMenu& menu) {
    (void)menuId;
    // Opening the current menu again slides nothing out: it would slide out against itself and end
    // hidden while still current.
    GameMenu* outgoing = currentMenu.Get() == &menu ? nullptr : currentMenu.Get();
    // Made current before the slide starts, because KeepInView reads it below. MenuOpen is
    // therefore true during the slide, while MenuFullyOpened waits for its end.
    currentMenu = Engine::Ref<GameMenu>(&menu);
    Transition(&menu, outgoing);
    KeepInView();
    return &menu;
}

GameMenu* GameMenuController::OpenMenu(const std::string& menuId, int userData) {
    // Tested before Acquire, so a refused call neither builds a menu nor changes the user data of
    // one on screen.
    if (animating)
        return nullptr;
    GameMenu* menu = Acquire(menuId, true);
    if (!menu)
        return nullptr;
    menu->SetUserData(userData);
    return Open(menuId, *menu);
}

GameMenu* GameMenuController::OpenVideoRewardPopup(const std::string& menuId, int offerType,
                                                   double carriedAmount) {
    if (animating)
        return nullptr;
    // The cast gives null for a key without an entry and also for a menu of another class; in the
    // latter case the menu has still been made and cached.
    auto* popup = dynamic_cast<VideoRewardPopup*>(Acquire(menuId, false));
    if (!popup)
        return nullptr;
    popup->Show(static_cast<VideoRewardPopup::OfferType>(offerType), carriedAmount);
    return Open(menuId, *popup);
}

GameMenu* GameMenuController::OpenRushConstructionPopUp(const std::string& menuId, Building& building) {
    if (animating)
        return nullptr;
    auto* popup = dynamic_cast<RushConstructionPopup*>(Acquire(menuId, false));
    if (!popup)
        return nullptr;
    popup->Show(building);
    return Open(menuId, *popup);
}

GameMenu* GameMenuController::OpenRushConstructionPopUp(const std::string& menuId, Hangar& hangar) {
    if (animating)
        return nullptr;
    auto* popup = dynamic_cast<RushConstructionPopup*>(Acquire(menuId, false));
    if (!popup)
        return nullptr;
    popup->Show(hangar);
    return Open(menuId, *popup);
}

// The hangar menu's forms do nothing until the menu has been opened once.
void GameMenuController::UpdateHangarCells() {
    if (auto* hangar = dynamic_cast<HangarMenu*>(CachedMenu(GameMenuKeys::Hangar))) {
        hangar->UpdateCells();
        hangar->UpdateInfoPanel();
    }
}

void GameMenuController::SetHangarTutorialProgress() {
    if (auto* hangar = dynamic_cast<HangarMenu*>(CachedMenu(GameMenuKeys::Hangar)))
        hangar->SetHangarTutorialProgress();
}

void GameMenuController::ToggleHangarMenuTutorial(bool toggle) {
    if (auto* hangar = dynamic_cast<HangarMenu*>(CachedMenu(GameMenuKeys::Hangar)))
        hangar->ToggleTutorial(toggle);
}

// With no menu open the transition still runs its full time, moves nothing and raises
// TransitionDoneAction with null.
void GameMenuController::CloseMenu() {
    if (animating)
        return;
    GameMenu* outgoing = currentMenu.Get();
    currentMenu = {};
    Transition(nullptr, outgoing);
    KeepInView();
}

// Works in the middle of a slide too: the running routine keeps its own references, but finds no
// current menu at its end and so leaves the camera drawing.
void GameMenuController::ForceCloseMenu() {
    GameMenu* menu = currentMenu.Get();
    if (!menu)
        return;
    menu->GetSceneObject().SetActive(false);
    SetCameraMask(cullingMask);
    currentMenu = {};
    KeepInView();
}

void GameMenuController::KeepInView() {
    DragCameraController* camera = gameManager ? gameManager->CameraController() : nullptr;
    if (!camera)
        return;
    GameMenu* menu = currentMenu.Get();
    Engine::Transform* place = menu && !menu->IsFullScreen() ? menu->ShownInWorld() : nullptr;
    // A place is set only when a menu is current, so the menu can be dereferenced here. Without a
    // place or a free part, the camera is sent back only if its point is off centre, which spares
    // a needless glide.
    if (const std::optional<float> middle = place ? FreeMiddle(*menu) : std::nullopt)
        camera->ShowOnScreen(*place, {0.5f, *middle}, viewGlide);
    else if (camera->ScreenPoint() != glm::vec2(0.5f))
        camera->ShowInMiddle(viewGlide);
}

// Taken from the corners, which move with the menu as it slides: the sheet's place within the menu
// is the same on the way as at rest.
std::optional<float> GameMenuController::FreeMiddle(const GameMenu& menu) const {
    const Engine::RectTransform* sheet = menu.sheet.Get();
    const auto* whole = dynamic_cast<const Engine::RectTransform*>(&menu.GetTransform());
    // The rect's height divides the inset further down, so it must be above zero.
    if (!sheet || !whole || whole->GetRect().height <= 0)
        return std::nullopt;
    const auto wholeCorners = whole->GetWorldCorners();
    const float height = wholeCorners[1].y - wholeCorners[0].y;
    if (height <= 0)
        return std::nullopt;
    // Both edges are shares of the menu's height from its bottom. With a rect 2040 high and an
    // inset of 204, top is 0.9; a sheet reaching halfway up gives covered 0.5, and the middle is
    // 0.7.
    const float covered = (sheet->GetWorldCorners()[1].y - wholeCorners[0].y) / height;
    const float top = 1 - topInset / whole->GetRect().height;
    if (covered >= top)
        return std::nullopt;
    return (covered + top) / 2;
}

// Neither tests animating nor changes currentMenu; Open and CloseMenu set the current menu before
// they call it.
void GameMenuController::Transition(GameMenu* slideIn, GameMenu* slideOut) {
    StartRoutine(TransitionCoroutine(Engine::Ref<GameMenu>(slideIn), Engine::Ref<GameMenu>(slideOut)));
}

bool GameMenuController::MenuOpen() const { return currentMenu.Get() != nullptr; }
bool GameMenuController::MenuFullyOpened() const { return MenuOpen() && !animating; }
bool GameMenuController::MenuFullyClosed() const { return !MenuOpen() && !animating; }

bool GameMenuController::IsMenuOfTypeOpen(const std::type_info& menuType) const {
    const GameMenu* menu = currentMenu.Get();
    // Compares the exact run-time class, so asking for GameMenu while a HangarMenu is open gives
    // false.
    return menu && typeid(*menu) == menuType;
}

void GameMenuController::RefreshMenu() {
    if (GameMenu* menu = currentMenu.Get())
        menu->UpdateCells();
}

void GameMenuController::DestroyMenu(const std::string& menuId) {
    const auto found = menuInstances.find(menuId);
    // The current menu is never destroyed here, which is why FlushUI can pass over it as well.
    if (found == menuInstances.end() || found->second.Get() == currentMenu.Get())
        return;
    if (GameMenu* menu = found->second.Get())
        App().Destroy(menu->GetSceneObject());
    menuInstances.erase(found);
}

void GameMenuController::FlushUI() {
    // Keys are gathered first because DestroyMenu erases from menuInstances, which would
    // invalidate the iterator of a loop over that map.
    std::vector<std::string> keys;
    for (const auto& [key, menu] : menuInstances)
        if (menu.Get() != currentMenu.Get())
            keys.push_back(key);
    for (const std::string& key : keys)
        DestroyMenu(key);
}

// The engine keeps what it loaded until the run ends, so the cached menus are all there is to free.
void GameMenuController::OnLowMemory() { FlushUI(); }

// The resting place of a hidden menu, as a negative offset: a canvas 1920 high gives -1920.
// Without a canvas it is 0, and menus then appear and vanish without moving.
float GameMenuController::SlideHeight() const {
    const Engine::Canvas* surface = canvas.Get();
    if (!surface)
        surface = GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
    const auto* rect =
        surface ? dynamic_cast<const Engine::RectTransform*>(&surface->GetTransform()) : nullptr;
    return rect ? -rect->GetRect().height : 0.0f;
}

void GameMenuController::SetCameraMask(std::int64_t mask) const {
    if (Engine::ViewCamera* camera = Torvane::MainCamera(App()))
        camera->layerMask = mask;
}

namespace {

void PlaceVertically(Engine::RectTransform* rect, float y) {
    if (rect)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// Looked up afresh at each step of a slide, so a menu that goes away midway yields null and
// PlaceVertically skips it.
Engine::RectTransform* RectOf(const Engine::Ref<GameMenu>& menu) {
    GameMenu* live = menu.Get();
    return live ? dynamic_cast<Engine::RectTransform*>(&live->GetTransform()) : nullptr;
}

} // namespace

Engine::Routine GameMenuController::TransitionCoroutine(Engine::Ref<GameMenu> slideInMenu,
                                                        Engine::Ref<GameMenu> slideOutMenu) {
    const float height = SlideHeight();
    if (GameMenu* incoming = slideInMenu.Get()) {
        // The object is activated before its hook, so OnMenuEnabled runs on an active menu; user
        // data and popup contents were filled in before Open.
        incoming->GetSceneObject().SetActive(true);
        incoming->OnMenuEnabled();
    }
    // The world has to be drawn again while menus move, as a full-screen menu sliding away
    // uncovers it.
    SetCameraMask(cullingMask);
    PlaceVertically(RectOf(slideInMenu), height);
    animating = true;
    double elapsed = 0;
    while (elapsed <= transitionDuration) {
        const float t = glm::clamp(static_cast<float>(elapsed / transitionDuration), 0.0f, 1.0f);
        // The two menus move in opposite directions over the same distance. With height -1920 and
        // both curves at 0.25, the incoming menu is at -1440 and the outgoing one at -480.
        PlaceVertically(RectOf(slideInMenu), glm::mix(height, 0.0f, slideInCurve.Evaluate(t)));
        PlaceVertically(RectOf(slideOutMenu), glm::mix(0.0f, height, slideOutCurve.Evaluate(t)));
        elapsed += App().GetTime().unscaledDeltaTime;
        co_await Engine::EndOfFrame();
    }
    // The loop usually stops short of the end, so the final places are set exactly. At 0.3 seconds
    // and frames of 0.04, the last pass is at 0.28, about 93 percent of the way.
    PlaceVertically(RectOf(slideInMenu), 0);
    PlaceVertically(RectOf(slideOutMenu), height);
    if (GameMenu* outgoing = slideOutMenu.Get()) {
        outgoing->GetSceneObject().SetActive(false);
        outgoing->OnMenuDisabled();
    }
    // Cleared before the event is raised, so that a listener can open or close a menu at once
    // instead of being refused.
    animating = false;
    // The world is switched off only now that the menu covers it at rest. The current menu is
    // asked, not the incoming one, so a menu force-closed during the slide does not blank the
    // camera.
    if (GameMenu* current = currentMenu.Get(); current && current->IsFullScreen())
        SetCameraMask(0);
    TransitionDoneAction.Invoke(currentMenu.Get());
}

} // namespace Game
