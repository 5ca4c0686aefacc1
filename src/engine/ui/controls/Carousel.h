#pragma once

#include "engine/base/Event.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {

class ScrollRect;

/// Pages side by side in the scroll view on its object: after a drag it glides to the nearest
/// page, or on to the next one after a flick. Pages are the content's active children.
class Carousel : public UiBehaviour, public IBeginDragHandler, public IEndDragHandler {
    VANTREL_TYPE(Carousel, UiBehaviour)
public:
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] int ActivePage() const { return page; }
    /// Glides to the page (clamped); a page set during a drag waits for its end.
    void SetActivePage(int value);
    /// Layout units per second above which a release counts as a flick.
    void SetFlickSpeed(float value) { flickSpeed = value; }
    /// The share of the way left that remains after one second of gliding.
    void SetSmoothing(float value) { smoothing = value; }
    [[nodiscard]] bool IsGliding() const { return gliding; }

    Event<int> onPageChanged;

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

private:
    static void Describe(TypeBuilder<Carousel>& type);
    [[nodiscard]] ScrollRect* Scroll() const;
    [[nodiscard]] float PagePosition(int index) const;

    int page = 0;
    float flickSpeed = 600;
    float smoothing = 0.001f;
    bool gliding = false;
    bool dragging = false;
};

} // namespace Engine
