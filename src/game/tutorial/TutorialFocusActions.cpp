#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionArrowOnButtonByTag)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnButtonByTag)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnAreaButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnUpgradeButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnBattleButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnCloseButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnFirstWarButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnSecondWarButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionFocusOnWarButton)

namespace Game::Tutorial {

namespace {

constexpr float HandInset = 5;

Engine::Canvas* OwnCanvas(Engine::RectTransform& element) {
    auto* canvas = element.GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
    return canvas ? &canvas->RootCanvas() : nullptr;
}

/// The element's rectangle in the canvas's units.
Engine::Rect CanvasRectangle(Engine::RectTransform& element, Engine::Canvas& canvas) {
    Engine::Rect rect = Torvane::Ui::RectTransformExtensions::GetScreenRectangle(element, &canvas);
    const float scale = canvas.ScaleFactor() > 0 ? canvas.ScaleFactor() : 1;
    return {rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale};
}

float ScreenHeight(Engine::Canvas& canvas) {
    const float scale = canvas.ScaleFactor() > 0 ? canvas.ScaleFactor() : 1;
    return canvas.PixelRect().height / scale;
}

} // namespace

// An element low on the screen gets the hand above it pointing down; any other one gets it at its
// lower left pointing up. The screen's height is taken in the same units as the rectangle.
HandPlacement PlaceHand(const Engine::Rect& rect, float screenHeight) {
    if (rect.y + HandInset < static_cast<float>(static_cast<int>(screenHeight) / 4))
        return {{rect.x + HandInset, rect.y + rect.height + HandInset}, -135};
    return {{rect.x + HandInset, rect.y + HandInset}, -45};
}

void TutorialActionFocusOnButton::Describe(Engine::TypeBuilder<TutorialActionFocusOnButton>& type) {
    type.Field("arrow", &TutorialActionFocusOnButton::arrow);
}

bool TutorialActionFocusOnButton::Focus(TutorialController& controller) {
    Engine::RectTransform* element = focusOn.Get();
    if (!element)
        return false;
    if (!canvas)
        canvas = OwnCanvas(*element);
    Engine::Canvas* on = canvas.Get();
    if (!on)
        return false;
    screenRect = CanvasRectangle(*element, *on);
    const HandPlacement hand = PlaceHand(screenRect, ScreenHeight(*on));
    controller.ShowBlocker(*on, screenRect, hand.position, hand.rotation, arrow);
    return true;
}

void TutorialActionFocusOnButton::Execute(TutorialController& controller) { Focus(controller); }

void TutorialActionArrowOnButtonByTag::Describe(Engine::TypeBuilder<TutorialActionArrowOnButtonByTag>& type) {
    type.Field("arrowOnTag", &TutorialActionArrowOnButtonByTag::arrowOnTag);
}
void TutorialActionArrowOnButtonByTag::Execute(TutorialController& controller) {
    Engine::RectTransform* tagged = controller.Game().TaggedElement(arrowOnTag);
    if (!tagged)
        return;
    focusOn = tagged;
    arrow = true;
    Focus(controller);
}

void TutorialActionFocusOnButtonByTag::Describe(Engine::TypeBuilder<TutorialActionFocusOnButtonByTag>& type) {
    type.Field("buttonTag", &TutorialActionFocusOnButtonByTag::buttonTag);
}
void TutorialActionFocusOnButtonByTag::Execute(TutorialController& controller) {
    Engine::RectTransform* tagged = controller.Game().TaggedElement(buttonTag);
    if (!tagged)
        return;
    focusOn = tagged;
    Focus(controller);
}

void TutorialActionFocusOnUpgradeButton::Describe(
    Engine::TypeBuilder<TutorialActionFocusOnUpgradeButton>& type) {
    type.Field("focusUIOn", &TutorialActionFocusOnUpgradeButton::focusUIOn);
}
void TutorialActionFocusOnUpgradeButton::Execute(TutorialController& controller) {
    if (Engine::RectTransform* button = controller.Game().UpgradeButton(focusUIOn)) {
        focusOn = button;
        canvas = OwnCanvas(*button);
    }
    Focus(controller);
}

void TutorialActionFocusOnCloseButton::Execute(TutorialController& controller) {
    Engine::RectTransform* button = controller.Game().CloseButton();
    if (!button)
        return;
    focusOn = button;
    canvas = OwnCanvas(*button);
    Focus(controller);
}

void TutorialActionFocusOnBattleButton::Execute(TutorialController& controller) {
    TutorialWar* war = controller.War();
    if (Engine::RectTransform* button = war ? war->BattleButton() : nullptr) {
        focusOn = button;
        Focus(controller);
    }
}

void TutorialActionFocusOnFirstWarButton::Execute(TutorialController& controller) {
    TutorialWar* war = controller.War();
    if (Engine::RectTransform* button = war ? war->FirstWarButton() : nullptr) {
        focusOn = button;
        Focus(controller);
    }
}

void TutorialActionFocusOnSecondWarButton::Execute(TutorialController& controller) {
    TutorialWar* war = controller.War();
    if (Engine::RectTransform* button = war ? war->SecondWarButton() : nullptr) {
        focusOn = button;
        Focus(controller);
    }
}

void TutorialActionFocusOnWarButton::Execute(TutorialController& controller) {
    Engine::RectTransform* button = controller.Game().TaggedElement("WarButton");
    if (!button)
        return;
    focusOn = button;
    if (Focus(controller))
        controller.SetHandPositionAndRotation(
            {screenRect.x + screenRect.width - HandInset, screenRect.y + HandInset}, 45);
}

void TutorialActionFocusOnAreaButton::Describe(Engine::TypeBuilder<TutorialActionFocusOnAreaButton>& type) {
    type.Field("focusUIOn", &TutorialActionFocusOnAreaButton::focusUIOn);
}

// A row scrolled out of the list's view is pointed at inside the list's frame instead.
void TutorialActionFocusOnAreaButton::Execute(TutorialController& controller) {
    Engine::RectTransform* button = controller.Game().AreaButton(focusUIOn);
    if (!button)
        return;
    focusOn = button;
    canvas = OwnCanvas(*button);
    Engine::Canvas* on = canvas.Get();
    if (!on)
        return;
    Engine::Rect rect = CanvasRectangle(*button, *on);
    if (rect.y < 0 || rect.y > ScreenHeight(*on)) {
        auto* group = button->GetSceneObject().GetComponentInParent<Engine::VerticalLayoutGroup>(true);
        auto* element = button->GetSceneObject().GetComponentInParent<Engine::LayoutElement>(true);
        if (group) {
            const auto& groupRect = static_cast<Engine::RectTransform&>(group->GetTransform()).GetRect();
            rect.x += static_cast<float>(group->GetPadding().left);
            rect.y = rect.y + groupRect.height - static_cast<float>(group->GetPadding().top) -
                     group->Spacing() - (element ? element->PreferredHeight() : 0);
        }
    }
    screenRect = rect;
    controller.ShowBlocker(*on, rect, {rect.x + HandInset, rect.y + HandInset}, -45, false);
}

} // namespace Game::Tutorial
