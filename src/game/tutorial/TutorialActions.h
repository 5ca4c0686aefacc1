#pragma once

#include "engine/ui/core/UiGeometry.h"
#include "game/tutorial/TutorialState.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <string>

namespace Engine {
class Canvas;
class RectTransform;
class Transform;
} // namespace Engine

namespace Game::Tutorial {

// What a completed step does. Places in the world are named by their path below the tutorial's
// own object (its "Points"); an empty path means none.

#define VANTREL_TUTORIAL_ACTION(Name)                                                                        \
    class Name : public TutorialAction {                                                                     \
        VANTREL_TYPE(Name, TutorialAction)                                                                   \
    public:                                                                                                  \
        void Execute(TutorialController& controller) override;                                               \
    };

VANTREL_TUTORIAL_ACTION(TutorialActionActivateWarButton)
/// The full-screen mask, with no hole and the hand out of sight.
VANTREL_TUTORIAL_ACTION(TutorialActionBlockUI)
VANTREL_TUTORIAL_ACTION(TutorialActionCloseAllMenus)
/// Closes whichever slide-in menu is current.
VANTREL_TUTORIAL_ACTION(TutorialActionCloseHangarMenu)
VANTREL_TUTORIAL_ACTION(TutorialActionDisableUIBlocker)
VANTREL_TUTORIAL_ACTION(TutorialActionMarkPhaseComplete)
VANTREL_TUTORIAL_ACTION(TutorialActionOpenManagementMenu)
VANTREL_TUTORIAL_ACTION(TutorialActionPauseBattle)
VANTREL_TUTORIAL_ACTION(TutorialActionResetAirfield)
VANTREL_TUTORIAL_ACTION(TutorialActionResetCurrentWar)
/// The first world's starting balance, and no aircrew.
VANTREL_TUTORIAL_ACTION(TutorialActionResetMoney)
VANTREL_TUTORIAL_ACTION(TutorialActionResetUIArrow)
VANTREL_TUTORIAL_ACTION(TutorialActionResetUpgrades)
VANTREL_TUTORIAL_ACTION(TutorialActionResetZoomDamping)
VANTREL_TUTORIAL_ACTION(TutorialActionResetZoomLevel)
/// The camera flies to the followed recruit and follows it.
VANTREL_TUTORIAL_ACTION(TutorialActionSetCameraFocusOnFirstCharacter)
VANTREL_TUTORIAL_ACTION(TutorialActionSpeedupAircraftOrder)
VANTREL_TUTORIAL_ACTION(TutorialActionUnpauseWar)

#undef VANTREL_TUTORIAL_ACTION

#define VANTREL_TUTORIAL_VALUE_ACTION(Name, Type, field, initial)                                            \
    class Name : public TutorialAction {                                                                     \
        VANTREL_TYPE(Name, TutorialAction)                                                                   \
    public:                                                                                                  \
        Type field = initial;                                                                                \
        void Execute(TutorialController& controller) override;                                               \
                                                                                                             \
    private:                                                                                                 \
        static void Describe(Engine::TypeBuilder<Name>& type);                                               \
    };

VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionEnableAircrew, bool, enableAircrew, true)
/// Enabling also brings the bus in half way.
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionEnableBus, bool, busEnabled, true)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionOpenBuildingMenu, Template::AreaId, openMenu,
                              Template::AreaId::Area_Null)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionPanCamera, std::string, panCameraToTarget, {})
/// Pans to the point and follows it; with none, stops following.
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionPanCameraAndSetFocus, std::string, panAndFocusCamera, {})
/// Holds or releases every walker and the bus.
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionPauseAgents, bool, pauseAgents, false)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionPauseEntrance, bool, pauseEntrance, false)
/// Stops game time (and with it the tutorial's taps and waits), or lets it run.
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionPauseGame, bool, pauseGame, false)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionPauseTraining, bool, pauseTraining, false)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionSetAircrew, int, setAircrew, 1)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionSetArrowLocation, std::string, showArrowLocation, {})
/// Follows the point unless something else is followed; with none, stops following.
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionSetCameraFocus, std::string, focusCamera, {})
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionSetZoomLevel, float, setZoomLevel, 35)
VANTREL_TUTORIAL_VALUE_ACTION(TutorialActionShowUIButtons, bool, showUIButtons, true)

#undef VANTREL_TUTORIAL_VALUE_ACTION

/// Adds what `numUpgrades` purchases of the area's next level of the upgrade cost (the same level
/// each time).
class TutorialActionAddMoneyForUpgrade : public TutorialAction {
    VANTREL_TYPE(TutorialActionAddMoneyForUpgrade, TutorialAction)
public:
    int numUpgrades = 1;
    Template::IdleUpgrade upgrade = Template::IdleUpgrade::Product;
    Template::AreaId areaId = Template::AreaId::Area_Null;
    void Execute(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialActionAddMoneyForUpgrade>& type);
};

/// Where the hand goes beside a hole, and its turn in degrees: above an element low on the screen,
/// else at its lower left. `screenHeight` is in the rectangle's units.
struct HandPlacement {
    glm::vec2 position;
    float rotation;
};
[[nodiscard]] HandPlacement PlaceHand(const Engine::Rect& rect, float screenHeight);

/// Points at one element of the screen and masks the rest. Content may name `focusOn` and its
/// `canvas` (an element of the tutorial's own template stands for its copy in the running tutorial);
/// the kinds below find `focusOn` at run time, on its own canvas. What is pointed at may not be there yet, or
/// may still slide in: until it is found the whole screen is masked, and the hole follows it until it stands
/// still (see TutorialController::FollowFocus).
class TutorialActionFocusOnButton : public TutorialAction {
    VANTREL_TYPE(TutorialActionFocusOnButton, TutorialAction)
public:
    Engine::Ref<Engine::RectTransform> focusOn;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Rect screenRect;
    /// The radius of the hole's rounded corners, in the canvas's units, as measured with `screenRect`.
    float holeRadius = 0;
    bool arrow = false;

    void Execute(TutorialController& controller) override;
    /// Looks for the element and measures where it is now (`focusOn`, `canvas`, `screenRect`);
    /// false while there is nothing to point at.
    bool Measure(TutorialController& controller);
    /// The hole over the measured rectangle and the hand beside it.
    void Show(TutorialController& controller);

protected:
    /// What to point at now; null while it is not on the screen.
    virtual Engine::RectTransform* FindTarget(TutorialController& controller);
    /// The hole's rectangle, in the canvas's units.
    virtual Engine::Rect TargetRect(Engine::RectTransform& element, Engine::Canvas& on);
    virtual HandPlacement Hand(const Engine::Rect& rect, float screenHeight);

private:
    static void Describe(Engine::TypeBuilder<TutorialActionFocusOnButton>& type);
    [[nodiscard]] Engine::Canvas* CanvasOf(TutorialController& controller, Engine::RectTransform& element);
    Engine::Ref<Engine::Canvas> lookedUpCanvas; // the element's own canvas, as last looked up
};

class TutorialActionArrowOnButtonByTag : public TutorialActionFocusOnButton {
    VANTREL_TYPE(TutorialActionArrowOnButtonByTag, TutorialActionFocusOnButton)
public:
    std::string arrowOnTag;
    void Execute(TutorialController& controller) override;

protected:
    Engine::RectTransform* FindTarget(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialActionArrowOnButtonByTag>& type);
};

class TutorialActionFocusOnButtonByTag : public TutorialActionFocusOnButton {
    VANTREL_TYPE(TutorialActionFocusOnButtonByTag, TutorialActionFocusOnButton)
public:
    std::string buttonTag;

protected:
    Engine::RectTransform* FindTarget(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialActionFocusOnButtonByTag>& type);
};

/// The management menu's row of the area, brought into the list's frame when scrolled away.
class TutorialActionFocusOnAreaButton : public TutorialActionFocusOnButton {
    VANTREL_TYPE(TutorialActionFocusOnAreaButton, TutorialActionFocusOnButton)
public:
    Template::AreaId focusUIOn = Template::AreaId::Area_Null;

protected:
    Engine::RectTransform* FindTarget(TutorialController& controller) override;
    Engine::Rect TargetRect(Engine::RectTransform& element, Engine::Canvas& on) override;
    HandPlacement Hand(const Engine::Rect& rect, float screenHeight) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialActionFocusOnAreaButton>& type);
};

/// The open menu's buy button of the upgrade.
class TutorialActionFocusOnUpgradeButton : public TutorialActionFocusOnButton {
    VANTREL_TYPE(TutorialActionFocusOnUpgradeButton, TutorialActionFocusOnButton)
public:
    Template::IdleUpgrade focusUIOn = Template::IdleUpgrade::Product;

protected:
    Engine::RectTransform* FindTarget(TutorialController& controller) override;

private:
    static void Describe(Engine::TypeBuilder<TutorialActionFocusOnUpgradeButton>& type);
};

#define VANTREL_TUTORIAL_FOCUS_ACTION(Name)                                                                  \
    class Name : public TutorialActionFocusOnButton {                                                        \
        VANTREL_TYPE(Name, TutorialActionFocusOnButton)                                                      \
    protected:                                                                                               \
        Engine::RectTransform* FindTarget(TutorialController& controller) override;                          \
    };

VANTREL_TUTORIAL_FOCUS_ACTION(TutorialActionFocusOnBattleButton)
VANTREL_TUTORIAL_FOCUS_ACTION(TutorialActionFocusOnCloseButton)
VANTREL_TUTORIAL_FOCUS_ACTION(TutorialActionFocusOnFirstWarButton)
VANTREL_TUTORIAL_FOCUS_ACTION(TutorialActionFocusOnSecondWarButton)

#undef VANTREL_TUTORIAL_FOCUS_ACTION

/// The HUD's war button (tagged "WarButton"), with the hand above its upper right.
class TutorialActionFocusOnWarButton : public TutorialActionFocusOnButton {
    VANTREL_TYPE(TutorialActionFocusOnWarButton, TutorialActionFocusOnButton)
protected:
    Engine::RectTransform* FindTarget(TutorialController& controller) override;
    HandPlacement Hand(const Engine::Rect& rect, float screenHeight) override;
};

/// The tutorial's place of that path below its own object; null for an empty path or none found.
[[nodiscard]] Engine::Transform* TutorialPoint(TutorialController& controller, const std::string& path);

} // namespace Game::Tutorial
