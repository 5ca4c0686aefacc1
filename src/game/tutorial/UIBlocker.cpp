/*
 * Covers a canvas with pieces that leave one rectangle open, points at it with a hand or an arrow,
 * and separately shows or hides a step text. Each Show attaches the blocker to the canvas first,
 * because the pieces are measured from the size AttachTo gives it, and switches the object on
 * last. The text listener shares no state with the blocker; its Hide starts a delayed switch-off
 * that its Show cancels.
 */
#include "game/tutorial/UIBlocker.h"

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/graphics/UiImage.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

VANTREL_REGISTER(Game::Tutorial::UIBlocker)
VANTREL_REGISTER(Game::Tutorial::TutorialCanvasListener)

namespace Game::Tutorial {

namespace {

glm::quat AboutScreenNormal(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// With anchors and pivot at the lower left, the position is that of the piece's lower left corner
// and the size delta is its whole size.
void Place(Engine::RectTransform& piece, glm::vec2 position, glm::vec2 size) {
    piece.SetLocalScale({1, 1, 1});
    piece.SetAnchors({0, 0}, {0, 0});
    piece.SetPivot({0, 0});
    piece.SetAnchoredPosition(position);
    piece.SetSizeDelta(size);
}

// Null when the canvas's transform is not a RectTransform; AttachTo then falls back to the pixel
// size.
Engine::RectTransform* CanvasRect(Engine::Canvas& canvas) {
    return dynamic_cast<Engine::RectTransform*>(&canvas.GetTransform());
}

} // namespace

void UIBlocker::Describe(Engine::TypeBuilder<UIBlocker>& type) {
    type.Field("blockers", &UIBlocker::blockers)
        .Field("hand", &UIBlocker::hand)
        .Field("arrow", &UIBlocker::arrow)
        .Field("rim", &UIBlocker::rim);
}

Engine::RectTransform& UIBlocker::Rect() const { return static_cast<Engine::RectTransform&>(GetTransform()); }

void UIBlocker::AttachTo(Engine::Canvas& canvas, bool resetLocal) {
    Engine::RectTransform& self = Rect();
    self.SetParent(&canvas.GetTransform(), !resetLocal);
    // Place sets no rotation and only a two-dimensional position, so whatever else is left from an
    // earlier parent is cleared here.
    if (resetLocal) {
        self.SetLocalPosition({0, 0, 0});
        self.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    glm::vec2 size = CanvasRect(canvas) ? CanvasRect(canvas)->GetRect().Size() : glm::vec2(0);
    // A canvas without a size of its own: its pixels in its units.
    if (size.x < 10) {
        const Engine::Rect pixels = canvas.PixelRect();
        // A scale of zero or less counts as 1, which keeps the division valid. For example, 1920
        // by 1080 pixels at scale 2 give 960 by 540 units.
        const float scale = canvas.ScaleFactor() > 0 ? canvas.ScaleFactor() : 1;
        size = {pixels.width / scale, pixels.height / scale};
    }
    // BlockScreenRect and the full cover read this size back through SizeDelta.
    Place(self, {0, 0}, size);
}

void UIBlocker::ShowPointer(bool showArrow) {
    if (Engine::RectTransform* pointer = hand.Get())
        pointer->GetSceneObject().SetActive(!showArrow);
    if (Engine::RectTransform* pointer = arrow.Get())
        pointer->GetSceneObject().SetActive(showArrow);
    GetSceneObject().SetActive(true);
}

void UIBlocker::Show(Engine::Canvas& canvas, Engine::Rect screenRect, glm::vec2 handPosition,
                     float handRotation, bool showArrow, float cornerRadius) {
    AttachTo(canvas, true);
    BlockScreenRect(screenRect, cornerRadius);
    SetHandPositionAndRotation(handPosition, handRotation);
    ShowPointer(showArrow);
}

void UIBlocker::Show(Engine::RectTransform& element, bool showArrow) {
    auto* canvas = element.GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
    // An element outside any canvas changes nothing; a blocker already shown stays as it was.
    if (!canvas)
        return;
    AttachTo(*canvas, false);
    Rect().SetLocalScale({1, 1, 1});
    // The element is measured in the blocker's own rectangle, so the blocker has to be attached
    // and sized before this. The corner radius stays at 0, which switches the rim off.
    BlockScreenRect(GetScreenRectangle(element));
    ShowPointer(showArrow);
}

void UIBlocker::Show(Engine::Canvas& canvas, bool showArrow) {
    AttachTo(canvas, true);
    // One piece covers the screen; the others shrink, so no hole stays from an earlier focus.
    for (std::size_t i = 0; i < blockers.size(); ++i)
        if (Engine::RectTransform* piece = blockers[i].Get())
            Place(*piece, {0, 0}, i == 0 ? Rect().SizeDelta() : glm::vec2{0, 0});
    // A radius of 0 is below the limit of 1 in PlaceRim, so the rim of an earlier focus is
    // switched off.
    PlaceRim({}, 0);
    ShowPointer(showArrow);
}

void UIBlocker::Hide() {
    GetSceneObject().SetActive(false);
    GetTransform().SetParent(nullptr, true);
}

void UIBlocker::SetHandPositionAndRotation(glm::vec2 position, float rotation) {
    // Both pointers are moved although one of them is hidden, so ShowPointer can swap them without
    // placing them again.
    for (Engine::RectTransform* pointer : {hand.Get(), arrow.Get()})
        if (pointer) {
            pointer->SetAnchoredPosition(position);
            pointer->SetLocalRotation(AboutScreenNormal(rotation));
        }
}

void UIBlocker::ChangeHandRotation(float rotation) {
    for (Engine::RectTransform* pointer : {hand.Get(), arrow.Get()})
        if (pointer)
            pointer->SetLocalRotation(AboutScreenNormal(rotation));
}

// The lower and upper pieces span the full width, the side pieces only the height of the hole, so
// they meet without overlapping. On a 1000 by 600 canvas with a 300 by 50 hole at (100, 200), the
// lower piece is 200 high, the upper one starts at 250 and is 350 high, the left one is 100 wide,
// and the right one starts at 400 and is 600 wide.
void UIBlocker::BlockScreenRect(Engine::Rect rect, float cornerRadius) {
    const glm::vec2 size = Rect().SizeDelta();
    const float w = size.x, h = size.y;
    Engine::RectTransform* pieces[4] = {};
    // Missing or empty entries stay null, and their side is then not placed.
    for (std::size_t i = 0; i < 4 && i < blockers.size(); ++i)
        pieces[i] = blockers[i].Get();
    if (pieces[0])
        Place(*pieces[0], {0, 0}, {w, rect.y});
    if (pieces[1])
        Place(*pieces[1], {0, rect.y + rect.height}, {w, h - (rect.y + rect.height)});
    if (pieces[2])
        Place(*pieces[2], {0, rect.y}, {rect.x, rect.height});
    if (pieces[3])
        Place(*pieces[3], {rect.x + rect.width, rect.y}, {w - (rect.x + rect.width), rect.height});
    PlaceRim(rect, cornerRadius);
}

// The rim's slice border is drawn `cornerRadius` units wide, so its rounded corners are the hole's.
void UIBlocker::PlaceRim(Engine::Rect rect, float cornerRadius) {
    Engine::RectTransform* shown = rim.Get();
    if (!shown)
        return;
    auto* image = shown->GetSceneObject().GetComponent<Engine::UiImage>();
    // Two corners cannot take more than the shorter side: a radius of 40 in a hole of 100 by 50
    // becomes 25.
    const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const bool rounded = image && image->HasBorder() && radius >= 1;
    shown->GetSceneObject().SetActive(rounded);
    if (!rounded)
        return;
    Place(*shown, {rect.x, rect.y}, {rect.width, rect.height});
    const Engine::SliceBorder& border = image->GetSprite()->border;
    const float widest = std::max({border.left, border.bottom, border.right, border.top});
    // A larger multiplier draws the border thinner. A border of 50 pixels at 100 pixels per unit
    // and a radius of 25 gives 50 / (100 * 25) = 0.02, and 50 / (100 * 0.02) is 25 units again.
    image->SetPixelsPerUnitMultiplier(widest / (image->PixelsPerUnit() * radius));
}

Engine::Rect UIBlocker::GetScreenRectangle(Engine::RectTransform& element) const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting from reversed infinities lets the first converted corner set both bounds.
    glm::vec2 min{inf, inf}, max{-inf, -inf};
    const auto corners = element.GetWorldCorners();
    // Corner 0 can be left out: any three corners of an upright rectangle include two opposite
    // ones, which fix both bounds.
    for (std::size_t i = 1; i < 4; ++i) {
        const glm::vec2 screen = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[i]);
        const auto local =
            Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(), screen, nullptr);
        if (!local)
            continue;
        min = glm::min(min, *local);
        max = glm::max(max, *local);
    }
    // The bounds are still reversed only when no corner could be converted; the result is then an
    // empty rectangle instead of an infinite one.
    if (min.x > max.x)
        return {};
    return Engine::Rect::MinMax(min, max);
}

void TutorialCanvasListener::Describe(Engine::TypeBuilder<TutorialCanvasListener>& type) {
    type.Field("toHide", &TutorialCanvasListener::toHide);
}

void TutorialCanvasListener::SetAnimatorShow(bool value) {
    if (auto* animator = GetSceneObject().GetComponent<Engine::Animator>())
        animator->SetBool("Show", value);
}

void TutorialCanvasListener::Show() {
    SetAnimatorShow(true);
    showing = true;
    if (Engine::SceneObject* part = toHide.Get())
        part->SetActive(true);
    // A switch-off still waiting would hide the text while it is showing. The exchange also resets
    // the id, so the same call is not cancelled twice.
    if (pendingHide)
        CancelCall(std::exchange(pendingHide, 0));
}

void TutorialCanvasListener::Hide() {
    SetAnimatorShow(false);
    showing = false;
    // A second hide restarts the delay: hides at 0 and 0.3 seconds switch the part off at 0.8, not
    // at 0.5.
    if (pendingHide)
        CancelCall(pendingHide);
    pendingHide = CallLater(HideDelay, [this] {
        // The call has now run, so the id goes back to 0, which stands for no call waiting.
        pendingHide = 0;
        if (Engine::SceneObject* part = toHide.Get())
            part->SetActive(false);
    });
}

} // namespace Game::Tutorial
