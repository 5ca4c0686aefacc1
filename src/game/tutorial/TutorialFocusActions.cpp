#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <algorithm>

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
/// The rounding of a hole over an element that draws no rounded picture of its own, such as a
/// clear touch area over a map marker: the kit's corners, never a hard square.
constexpr float PlainHoleRadius = 24;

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

/// Where an object written into a step of the tutorial's own template is in the running tutorial: the
/// same path below the controller, whose object is the copy of that template. Anything else is
/// itself.
Engine::SceneObject* InPlay(TutorialController& controller, Engine::SceneObject* written) {
    if (!written || &written->GetScene() != &controller.App().TemplateScene())
        return written;
    std::string path;
    Engine::Transform* at = &written->GetTransform();
    for (; at->Parent(); at = at->Parent())
        path = path.empty() ? at->GetSceneObject().Name() : at->GetSceneObject().Name() + "/" + path;
    if (at->GetSceneObject().Name() != controller.GetSceneObject().Name())
        return nullptr;
    Engine::Transform* found =
        path.empty() ? &controller.GetTransform() : controller.GetTransform().Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

/// An element in a scrolling list is scrolled to, with the whole row it stands in: the mask keeps
/// the player from scrolling there, and a row cut by the list's edge is hard to make out.
void ScrollIntoView(Engine::RectTransform& element) {
    auto* scroll = element.GetSceneObject().GetComponentInParent<Engine::ScrollRect>(false);
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return;
    Engine::Transform* row = &element;
    while (row->Parent() && row->Parent() != content)
        row = row->Parent();
    if (!row->Parent())
        return; // outside the list's content, such as a header above it
    auto* shown = dynamic_cast<Engine::RectTransform*>(row);
    scroll->RevealChild(shown ? *shown : element);
}

/// The radius of the element's rounded corners in the canvas's units: those of its sliced picture
/// (the narrowest of its side and top borders; the bottom one also holds the button's lip), or the
/// kit's rounding for anything else. Never more than half its width or height.
float HoleRadius(Engine::RectTransform& element, Engine::Canvas& canvas) {
    const Engine::Rect onCanvas = CanvasRectangle(element, canvas);
    float radius = PlainHoleRadius;
    const auto* image = element.GetSceneObject().GetComponent<Engine::UiImage>();
    const float width = element.GetRect().width;
    if (image && image->GetSprite() && image->GetImageType() == Engine::UiImage::ImageType::Sliced &&
        image->HasBorder() && width > 0) {
        const Engine::SliceBorder& border = image->GetSprite()->border;
        const float pixelsPerUnit = image->PixelsPerUnit() * image->PixelsPerUnitMultiplier();
        radius = std::min({border.left, border.right, border.top}) / pixelsPerUnit * onCanvas.width / width;
    }
    return std::max(0.0f, std::min({radius, onCanvas.width / 2, onCanvas.height / 2}));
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
    type.Field("focusOn", &TutorialActionFocusOnButton::focusOn)
        .Field("canvas", &TutorialActionFocusOnButton::canvas)
        .Field("arrow", &TutorialActionFocusOnButton::arrow);
}

Engine::RectTransform* TutorialActionFocusOnButton::FindTarget(TutorialController& controller) {
    Engine::SceneObject* element =
        InPlay(controller, focusOn.Get() ? &focusOn.Get()->GetSceneObject() : nullptr);
    return element ? dynamic_cast<Engine::RectTransform*>(&element->GetTransform()) : nullptr;
}

// The canvas the step names, or else the element's own, which is looked up again at every run (and
// kept in `canvas`) since the kinds below may find their element on another canvas each time.
Engine::Canvas* TutorialActionFocusOnButton::CanvasOf(TutorialController& controller,
                                                      Engine::RectTransform& element) {
    if (Engine::Canvas* written = canvas.Get(); written && written != lookedUpCanvas.Get())
        if (Engine::SceneObject* live = InPlay(controller, &written->GetSceneObject()))
            return live->GetComponent<Engine::Canvas>();
    lookedUpCanvas = OwnCanvas(element);
    return lookedUpCanvas.Get();
}

Engine::Rect TutorialActionFocusOnButton::TargetRect(Engine::RectTransform& element, Engine::Canvas& on) {
    return CanvasRectangle(element, on);
}

HandPlacement TutorialActionFocusOnButton::Hand(const Engine::Rect& rect, float screenHeight) {
    return PlaceHand(rect, screenHeight);
}

bool TutorialActionFocusOnButton::Measure(TutorialController& controller) {
    Engine::RectTransform* element = FindTarget(controller);
    if (!element || !element->GetSceneObject().ActiveInHierarchy())
        return false;
    Engine::Canvas* on = CanvasOf(controller, *element);
    if (!on)
        return false;
    ScrollIntoView(*element);
    focusOn = element;
    canvas = on;
    screenRect = TargetRect(*element, *on);
    holeRadius = HoleRadius(*element, *on);
    return true;
}

void TutorialActionFocusOnButton::Show(TutorialController& controller) {
    Engine::Canvas* on = canvas.Get();
    if (!on)
        return;
    const HandPlacement hand = Hand(screenRect, ScreenHeight(*on));
    controller.ShowBlocker(*on, screenRect, hand.position, hand.rotation, arrow, holeRadius);
}

void TutorialActionFocusOnButton::Execute(TutorialController& controller) {
    if (Measure(controller))
        Show(controller);
    else
        controller.ShowBlocker();
    controller.FollowFocus(*this);
}

void TutorialActionArrowOnButtonByTag::Describe(Engine::TypeBuilder<TutorialActionArrowOnButtonByTag>& type) {
    type.Field("arrowOnTag", &TutorialActionArrowOnButtonByTag::arrowOnTag);
}
void TutorialActionArrowOnButtonByTag::Execute(TutorialController& controller) {
    arrow = true;
    TutorialActionFocusOnButton::Execute(controller);
}
Engine::RectTransform* TutorialActionArrowOnButtonByTag::FindTarget(TutorialController& controller) {
    return controller.Game().TaggedElement(arrowOnTag);
}

void TutorialActionFocusOnButtonByTag::Describe(Engine::TypeBuilder<TutorialActionFocusOnButtonByTag>& type) {
    type.Field("buttonTag", &TutorialActionFocusOnButtonByTag::buttonTag);
}
Engine::RectTransform* TutorialActionFocusOnButtonByTag::FindTarget(TutorialController& controller) {
    return controller.Game().TaggedElement(buttonTag);
}

void TutorialActionFocusOnUpgradeButton::Describe(
    Engine::TypeBuilder<TutorialActionFocusOnUpgradeButton>& type) {
    type.Field("focusUIOn", &TutorialActionFocusOnUpgradeButton::focusUIOn);
}
Engine::RectTransform* TutorialActionFocusOnUpgradeButton::FindTarget(TutorialController& controller) {
    return controller.Game().UpgradeButton(focusUIOn);
}

Engine::RectTransform* TutorialActionFocusOnCloseButton::FindTarget(TutorialController& controller) {
    return controller.Game().CloseButton();
}

Engine::RectTransform* TutorialActionFocusOnBattleButton::FindTarget(TutorialController& controller) {
    TutorialWar* war = controller.War();
    return war ? war->BattleButton() : nullptr;
}

Engine::RectTransform* TutorialActionFocusOnFirstWarButton::FindTarget(TutorialController& controller) {
    TutorialWar* war = controller.War();
    return war ? war->FirstWarButton() : nullptr;
}

Engine::RectTransform* TutorialActionFocusOnSecondWarButton::FindTarget(TutorialController& controller) {
    TutorialWar* war = controller.War();
    return war ? war->SecondWarButton() : nullptr;
}

Engine::RectTransform* TutorialActionFocusOnWarButton::FindTarget(TutorialController& controller) {
    return controller.Game().TaggedElement("WarButton");
}
// The war button stands in the HUD's bottom row, where a hand below it would be off the screen: the
// hand comes from above its upper right, pointing down.
HandPlacement TutorialActionFocusOnWarButton::Hand(const Engine::Rect& rect, float) {
    return {{rect.x + rect.width - HandInset, rect.y + rect.height + HandInset}, 135};
}

void TutorialActionFocusOnAreaButton::Describe(Engine::TypeBuilder<TutorialActionFocusOnAreaButton>& type) {
    type.Field("focusUIOn", &TutorialActionFocusOnAreaButton::focusUIOn);
}
Engine::RectTransform* TutorialActionFocusOnAreaButton::FindTarget(TutorialController& controller) {
    return controller.Game().AreaButton(focusUIOn);
}

// A row scrolled out of the list's view is pointed at inside the list's frame instead.
Engine::Rect TutorialActionFocusOnAreaButton::TargetRect(Engine::RectTransform& button, Engine::Canvas& on) {
    Engine::Rect rect = CanvasRectangle(button, on);
    if (rect.y < 0 || rect.y > ScreenHeight(on)) {
        auto* group = button.GetSceneObject().GetComponentInParent<Engine::VerticalLayoutGroup>(true);
        auto* element = button.GetSceneObject().GetComponentInParent<Engine::LayoutElement>(true);
        if (group) {
            const auto& groupRect = static_cast<Engine::RectTransform&>(group->GetTransform()).GetRect();
            rect.x += static_cast<float>(group->GetPadding().left);
            rect.y = rect.y + groupRect.height - static_cast<float>(group->GetPadding().top) -
                     group->Spacing() - (element ? element->PreferredHeight() : 0);
        }
    }
    return rect;
}
HandPlacement TutorialActionFocusOnAreaButton::Hand(const Engine::Rect& rect, float) {
    return {{rect.x + HandInset, rect.y + HandInset}, -45};
}

} // namespace Game::Tutorial
