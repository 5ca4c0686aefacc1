/*
 * Turns a free drag of a ScrollRect into steps from page to page. A release picks a target page
 * from the content's position and speed, SetActivePage stores it and starts the glide, and
 * LateUpdate moves the scroll view toward it frame by frame. Pages count from 0 and spread evenly
 * over the normalised range 0 to 1.
 */
#include "engine/ui/controls/Carousel.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

#include <cmath>

VANTREL_REGISTER(Engine::Carousel)

namespace Engine {

void Carousel::Describe(TypeBuilder<Carousel>& type) {
    type.Field("flickSpeed", &Carousel::flickSpeed).Field("smoothing", &Carousel::smoothing);
}

ScrollRect* Carousel::Scroll() const { return GetComponent<ScrollRect>(); }

int Carousel::PageCount() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return 0;
    int count = 0;
    for (const Transform* child : content->Children())
        count += child->GetSceneObject().ActiveSelf();
    return count;
}

float Carousel::PagePosition(int index) const {
    // Five pages sit at 0, 0.25, 0.5, 0.75 and 1. With one page or none the divisor would be zero
    // or less, so the answer is 0.
    const int pages = PageCount();
    return pages > 1 ? static_cast<float>(index) / static_cast<float>(pages - 1) : 0.0f;
}

void Carousel::SetActivePage(int value) {
    const int clamped = std::clamp(value, 0, std::max(0, PageCount() - 1));
    if (clamped != page) {
        page = clamped;
        onPageChanged.Invoke(page);
    }
    gliding = !dragging;
}

void Carousel::OnBeginDrag(PointerEventData&) {
    dragging = true;
    gliding = false;
}

void Carousel::OnEndDrag(PointerEventData&) {
    dragging = false;
    ScrollRect* scroll = Scroll();
    const int pages = PageCount();
    if (!scroll || pages < 2)
        return;
    const float at = scroll->HorizontalNormalizedPosition() * static_cast<float>(pages - 1);
    int target = static_cast<int>(std::lround(at));
    const float speed = scroll->Velocity().x;
    // At 1.2 a flick goes on to 2 or back to 1. Resting exactly on 2, floor plus one and ceil
    // minus one still give 3 and 1.
    if (std::abs(speed) > flickSpeed) // content moving left shows the next page
        target = speed < 0 ? static_cast<int>(std::floor(at)) + 1 : static_cast<int>(std::ceil(at)) - 1;
    scroll->StopMovement();
    SetActivePage(target);
}

void Carousel::LateUpdate() {
    ScrollRect* scroll = Scroll();
    if (!gliding || dragging || !scroll)
        return;
    const float dt = static_cast<float>(App().GetTime().unscaledDeltaTime);
    const float now = scroll->HorizontalNormalizedPosition(), target = PagePosition(page);
    // Raising smoothing to the frame time keeps the glide independent of the frame rate: 0.001
    // leaves a thousandth of the way after one second, however many frames that took.
    const float next = now + (target - now) * (1 - std::pow(smoothing, dt));
    const bool arrived = std::abs(next - target) < 1e-3f;
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(arrived ? target : next);
    gliding = !arrived;
}

} // namespace Engine
