#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/base/Colour.h"
#include "engine/object/Ref.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/widgets/scroll/ScrollRect.h"

#include <vector>

namespace Torvane::Ui {

/// The priority of a page: the page snap opens on the page with the highest one.
class ScrollViewPagePriority : public EngineBehaviour {
    VANTREL_TYPE(ScrollViewPagePriority, EngineBehaviour)
public:
    int priority = 0;

private:
    static void Describe(Engine::TypeBuilder<ScrollViewPagePriority>& type);
};

/// Treats the active children of a scroll view's content as pages and glides the view to one after
/// a drag (the nearest, or the next after a fling) or when one is set from code.
class ScrollViewPageSnap : public EngineBehaviour {
    VANTREL_TYPE(ScrollViewPageSnap, EngineBehaviour)
public:
    struct Page {
        Engine::Ref<Engine::RectTransform> Transform;
        Engine::Ref<ScrollViewPagePriority> PagePriority;
        [[nodiscard]] int Priority() const { return PagePriority ? PagePriority->priority : 0; }
    };

    static constexpr float PositionDifferenceEpsilon = 1e-6f;

    void Set(ScrollRect* scroll, Engine::RectTransform* contentRect);
    [[nodiscard]] int PageCount() const { return static_cast<int>(pageList.size()); }
    /// The page glided to, within the pages.
    [[nodiscard]] int ActivePage() const;
    /// Ignored during a drag.
    void SetActivePage(int value);
    [[nodiscard]] int PriorityPage() const;
    [[nodiscard]] bool Interactable() const { return scrollRect->Interactable(); }
    void SetInteractable(bool value) { scrollRect->SetInteractable(value); }
    [[nodiscard]] bool Cancelled() const { return cancelled; }
    void SetCancelled(bool value) { cancelled = value; }
    [[nodiscard]] bool Finished() const { return finished; }
    void SetFinished(bool value) { finished = value; }
    [[nodiscard]] const std::vector<Page>& Pages() const { return pageList; }

    void RefreshPages();
    void UpdatePageList();
    /// The page to snap to after a drag, from the release velocity.
    [[nodiscard]] int TargetPage() const;
    /// The page that covers most of the viewport; 0 when none does.
    [[nodiscard]] int ClosestPage() const;

    float smoothing = 0.01f;           // share of the distance left after a second
    float jogVelocityThreshold = 0.5f; // viewport sizes per second: slower is not a fling
    /// Re-raised from the scroll view unchanged.
    Engine::Event<glm::vec2, glm::vec2, bool> draggingOverLimit;

    void OnCreated() override;
    void OnEnabled() override { RefreshPages(); }
    UpdateState OnUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<ScrollViewPageSnap>& type);
    void Subscribe();
    void Glide();

    Engine::Ref<ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> content;
    std::vector<Page> pageList;
    int targetPage = 0;
    bool refreshPages = false;
    bool cancelled = false;
    bool finished = false;
};

/// One dot per page of a page snap, coloured as active or not.
class ScrollViewPageDots : public EngineBehaviour {
    VANTREL_TYPE(ScrollViewPageDots, EngineBehaviour)
public:
    Engine::Ref<ScrollViewPageSnap> scrollView;
    /// The template, hidden; its copies sit beside it.
    Engine::Ref<Engine::Graphic> dot;
    Engine::Colour activeColour;
    Engine::Colour inactiveColour;

    [[nodiscard]] const std::vector<Engine::Ref<Engine::Graphic>>& Dots() const { return dotList; }

    void OnCreated() override;
    UpdateState OnUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<ScrollViewPageDots>& type);
    void Paint(int index);

    std::vector<Engine::Ref<Engine::Graphic>> dotList;
    int activePage = 0;
};

} // namespace Torvane::Ui
