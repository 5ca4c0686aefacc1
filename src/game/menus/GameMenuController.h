#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class GameMenu;
class Building;
class Hangar;

/// Owns the game's slide-in menus: each key of the authored table names a panel whose menu is made
/// the first time the key opens and kept for the rest of the scene. Menus slide up from below the
/// screen and back down in unscaled time; at most one is current, and while a full-screen one is
/// open the main camera draws nothing.
class GameMenuController : public Engine::Component {
    VANTREL_TYPE(GameMenuController, Engine::Component)
public:
    /// One row of the authored table: a key and the panel ("building_menu" is the scene
    /// "uiscene_building_menu") whose `GameMenu` serves it.
    struct MenuEntry {
        std::string key;
        std::string menuPrefab;
        static void Describe(Engine::RecordBuilder<MenuEntry>& record);
    };

    void Setup(Template::IdleTemplateGameManager& gameManager);
    /// The panel of the first entry whose key matches exactly; empty when none does.
    [[nodiscard]] std::string GetMenuPrefab(const std::string& key) const;

    /// Null while a transition runs or when the key has no entry.
    GameMenu* OpenMenu(const std::string& menuId, int userData = 0);
    /// As `OpenMenu`, for the offer popup: it keeps its place and user data and is filled for the offer
    /// before it slides in.
    GameMenu* OpenVideoRewardPopup(const std::string& menuId, int offerType, double carriedAmount);
    /// As `OpenVideoRewardPopup`, for the rush popup of a building under construction.
    GameMenu* OpenRushConstructionPopUp(const std::string& menuId, Building& building);
    /// As above, for a hangar under construction.
    GameMenu* OpenRushConstructionPopUp(const std::string& menuId, Hangar& hangar);
    void CloseMenu();
    /// Hides the current menu at once, without its closed hook, and lets the camera draw again.
    void ForceCloseMenu();
    /// Slides either menu (or none) in and out without touching the current menu.
    void Transition(GameMenu* slideIn, GameMenu* slideOut);

    [[nodiscard]] bool MenuOpen() const;
    [[nodiscard]] bool MenuFullyOpened() const;
    [[nodiscard]] bool MenuFullyClosed() const;
    /// A menu is current and its exact class is `menuType`.
    [[nodiscard]] bool IsMenuOfTypeOpen(const std::type_info& menuType) const;
    template <typename T>
    [[nodiscard]] bool IsMenuOfTypeOpen() const {
        return IsMenuOfTypeOpen(typeid(T));
    }
    [[nodiscard]] GameMenu* CurrentMenu() const { return currentMenu.Get(); }
    [[nodiscard]] bool Animating() const { return animating; }
    /// The cached menu of a key, or null.
    [[nodiscard]] GameMenu* CachedMenu(const std::string& key) const;

    /// The hangar menu, once made, on screen or not: its rows and info panel are refreshed.
    void UpdateHangarCells();
    /// While the tutorial runs, the hangar menu's delivery bar shows the whole delivery time.
    void SetHangarTutorialProgress();
    /// Shows or hides the hangar menu's tutorial arrow.
    void ToggleHangarMenuTutorial(bool toggle);

    /// The camera glides until the current menu's place in the base shows in the middle of the part
    /// of the screen the menu leaves free, or back to the middle when it has none or covers it all.
    void KeepInView();

    void RefreshMenu();
    void DestroyMenu(const std::string& menuId);
    void FlushUI();
    void OnLowMemory();

    [[nodiscard]] Template::IdleTemplateGameManager* GameManager() const;
    /// The main camera's layers as set-up found them, which a closing menu draws again.
    [[nodiscard]] std::int64_t CachedCullingMask() const { return cullingMask; }

    /// Raised at the end of every transition with the menu then current (null when none).
    Engine::Event<GameMenu*> TransitionDoneAction;

    Engine::Ref<Engine::RectTransform> root;
    float transitionDuration = 0.3f; // seconds of one slide
    Engine::AnimationCurve slideInCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve slideOutCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::vector<MenuEntry> menuPrefabs;
    float topInset = 204;   // canvas units of the HUD's bar along the top, under which the world shows
    float viewGlide = 0.5f; // seconds the camera takes to bring a menu's place into view

    /// The back key (escape on a desktop) closes the current menu as its close button would, when that
    /// button is shown, can be pressed and nothing covers it.
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<GameMenuController>& type);
    /// The cached menu of the key, made from its panel on the first request; null without an entry.
    GameMenu* Acquire(const std::string& menuId, bool stretch);
    GameMenu* CreateMenu(const std::string& panel, bool stretch);
    GameMenu* Open(const std::string& menuId, GameMenu& menu);
    Engine::Routine TransitionCoroutine(Engine::Ref<GameMenu> slideInMenu,
                                        Engine::Ref<GameMenu> slideOutMenu);
    [[nodiscard]] float SlideHeight() const;
    void SetCameraMask(std::int64_t mask) const;
    /// The middle of the screen's part between the top of the menu's sheet, at rest, and the HUD's
    /// top bar, as a share of the screen's height from its bottom; none without such a part.
    [[nodiscard]] std::optional<float> FreeMiddle(const GameMenu& menu) const;

    Template::IdleTemplateGameManager* gameManager =
        nullptr;                           // the idle economy, a manager that outlives the scene
    std::int64_t cullingMask = 0xFFFFFFFF; // the main camera's layers at set-up
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<GameMenu> currentMenu;
    std::map<std::string, Engine::Ref<GameMenu>> menuInstances;
    bool animating = false;
};

} // namespace Game
