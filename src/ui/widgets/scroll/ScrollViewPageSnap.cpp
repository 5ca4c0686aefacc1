/*
 * Turns the active children of a scroll view's content into pages, glides to the chosen one and
 * keeps a dot for each. Drag ends, content changes and calls from code only record what is wanted,
 * a target page or a stale list, and register for updates. OnUpdate then rebuilds the list if
 * needed and moves the view one step a frame until it arrives. The stored target may lie outside
 * the list, so it is read through ActivePage. The dots poll the page count and active page instead
 * of subscribing.
 */
#include "ui/widgets/scroll/ScrollViewPageSnap.h"

#include "core/util/GeometryExtensions.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::Ui::ScrollViewPagePriority)
VANTREL_REGISTER(Torvane::Ui::ScrollViewPageSnap)
VANTREL_REGISTER(Torvane::Ui::ScrollViewPageDots)

namespace Torvane::Ui {

void ScrollViewPagePriority::Describe(Engine::TypeBuilder<ScrollViewPagePriority>& type) {
    type.Field("priority", &ScrollViewPagePriority::priority);
}

void ScrollViewPageSnap::Describe(Engine::TypeBuilder<ScrollViewPageSnap>& type) {
    type.Field("scrollRect", &ScrollViewPageSnap::scrollRect)
        .Field("content", &ScrollViewPageSnap::content)
        .Field("smoothing", &ScrollViewPageSnap::smoothing)
        .Field("jogVelocityThreshold", &ScrollViewPageSnap::jogVelocityThreshold);
}

void ScrollViewPageSnap::OnCreated() {
    EngineBehaviour::OnCreated();
    pageList.clear();
    // Without a scroll view yet, subscribing is left to Set.
    if (scrollRect)
        Subscribe();
}

void ScrollViewPageSnap::Set(ScrollRect* scroll, Engine::RectTransform* contentRect) {
    scrollRect = scroll;
    content = contentRect;
    Subscribe();
    RefreshPages();
}

void ScrollViewPageSnap::Subscribe() {
    // The subscriptions end with this component.
    scrollRect->ContentSizeHasChanged.Subscribe(Token(), [this](glm::vec3) { RefreshPages(); });
    scrollRect->draggingChanged.Subscribe(Token(), [this](bool dragging) {
        if (dragging)
            return;
        // Chosen once, from the velocity at release, and kept for the whole glide. A drag ended by
        // disabling the view or its interaction arrives here too and snaps alike.
        targetPage = TargetPage();
        if (!IsRegisteredForUpdate(UpdateType::Update))
            RegisterForUpdate(UpdateType::Update);
    });
    scrollRect->draggingOverLimit.Subscribe(Token(), [this](glm::vec2 over, glm::vec2 velocity, bool still) {
        draggingOverLimit.Invoke(over, velocity, still);
    });
}

// Only marks the list as stale, so several calls before the next update cost one rebuild.
void ScrollViewPageSnap::RefreshPages() {
    refreshPages = true;
    if (!IsRegisteredForUpdate(UpdateType::Update))
        RegisterForUpdate(UpdateType::Update);
}

// With 5 pages, -3 gives 0 and 9 gives 4. The inner max keeps the upper bound at 0 for an empty
// list, as std::clamp needs bounds in order.
int ScrollViewPageSnap::ActivePage() const { return std::clamp(targetPage, 0, std::max(0, PageCount() - 1)); }

void ScrollViewPageSnap::SetActivePage(int value) {
    if (scrollRect->Dragging())
        return;
    // Stored unclamped, so a page may be asked for before it exists: ActivePage answers it once
    // the list has grown.
    targetPage = value;
    if (!IsRegisteredForUpdate(UpdateType::Update))
        RegisterForUpdate(UpdateType::Update);
}

// Priorities 0, 2, 2 give page 1, as the first of equals wins. Starting from 0 means that zero or
// negative priorities leave the answer at page 0.
int ScrollViewPageSnap::PriorityPage() const {
    int best = 0, highest = 0;
    for (int i = 0; i < PageCount(); ++i)
        if (pageList[static_cast<std::size_t>(i)].Priority() > highest) {
            highest = pageList[static_cast<std::size_t>(i)].Priority();
            best = i;
        }
    return best;
}

int ScrollViewPageSnap::TargetPage() const {
    const glm::vec2 v = scrollRect->ScaledVelocity();
    const int closest = ClosestPage();
    if (v.x * v.x + v.y * v.y <= jogVelocityThreshold * jogVelocityThreshold)
        return closest;
    // Content moving left or up brings the next page.
    const float towards = std::abs(v.x) > std::abs(v.y) ? -v.x : v.y;
    // Velocity (-0.8, 0.1) with page 2 closest gives towards = 0.8 and so page 3. Only the faster
    // axis counts.
    const int next = towards > 0 ? closest + 1 : closest - 1;
    return std::min(std::max(next, 0), PageCount() - 1);
}

// Compares the squared diagonals of the overlaps. In a 400 x 300 view, a page showing 250 x 300
// scores 152500 and beats one showing 150 x 300 with 112500. On a tie the earlier page stays.
int ScrollViewPageSnap::ClosestPage() const {
    const Engine::Rect view = scrollRect->Viewport()->GetRect();
    int best = 0;
    float largest = -1;
    for (int i = 0; i < PageCount(); ++i) {
        const Page& page = pageList[static_cast<std::size_t>(i)];
        // The list is rebuilt only in an update, so a page may have been destroyed since.
        if (!page.Transform)
            continue;
        Engine::Rect overlap;
        if (!RectExtensions::Intersect(view, scrollRect->GetContentRectangle(*page.Transform), overlap))
            continue;
        const float diagonal = overlap.width * overlap.width + overlap.height * overlap.height;
        if (diagonal > largest) {
            largest = diagonal;
            best = i;
        }
    }
    return best;
}

void ScrollViewPageSnap::UpdatePageList() {
    if (!refreshPages)
        return;
    // Entries before `accepted` are final and in child order. Known pages are rotated into place,
    // which keeps their priority reference, and new ones are inserted. From [A, B, C] with
    // children C, A, D the list goes [C, A, B], then [C, A, D, B], and is cut to [C, A, D].
    std::size_t accepted = 0;
    for (Engine::Transform* child : scrollRect->Content()->Children()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(child);
        if (!rect || !child->GetSceneObject().ActiveInHierarchy())
            continue;
        auto found =
            std::find_if(pageList.begin() + static_cast<std::ptrdiff_t>(std::min(accepted, pageList.size())),
                         pageList.end(), [&](const Page& page) { return page.Transform == rect; });
        if (found == pageList.end())
            pageList.insert(pageList.begin() + static_cast<std::ptrdiff_t>(accepted),
                            Page{rect, rect->GetComponent<ScrollViewPagePriority>()});
        else if (found != pageList.begin() + static_cast<std::ptrdiff_t>(accepted))
            std::rotate(pageList.begin() + static_cast<std::ptrdiff_t>(accepted), found, found + 1);
        ++accepted;
    }
    pageList.resize(std::min(accepted, pageList.size()));
    refreshPages = false;
}

UpdateState ScrollViewPageSnap::OnUpdate() {
    // Comes before the drag check, so the list is refreshed even when a drag stops the glide.
    UpdatePageList();
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    if (PageCount() <= 1)
        return UpdateState::Finished;
    const Page& page = pageList[static_cast<std::size_t>(ActivePage())];
    const Engine::Rect pageRect = page.Transform->GetRect();
    // The page's lower left corner in the content's space: local x 600, pivot 0.5 and width 400
    // give 400.
    const glm::vec2 corner =
        glm::vec2(page.Transform->LocalPosition()) - page.Transform->Pivot() * pageRect.Size();
    const glm::vec2 view = scrollRect->Viewport()->GetRect().Size();
    const Engine::Rect area = content->GetRect();
    // A squared tolerance, to match the squared distance below. A height of 500 gives 4e-6; a
    // height of 2000 would give 2.5e-7, so the floor of 1e-6 applies.
    const float eps = std::max(std::pow(1 / area.height, 2.0f), PositionDifferenceEpsilon);
    const glm::vec2 target = NormalisedIn({corner.x, corner.y - view.y}, area.Min(), area.Size() - view);
    const glm::vec2 now = scrollRect->NormalizedPosition();
    const float dt = static_cast<float>(App().GetTime().deltaTime);
    // The power makes the glide independent of the frame rate. At smoothing 0.01, half a second
    // leaves 0.1 of the distance, and two such steps leave 0.01, the same as one full second.
    const float share = Engine::Mathf::Clamp01(1 - std::pow(smoothing, dt));
    const glm::vec2 moved = now + share * (target - now);
    const glm::vec2 left = moved - target;
    if (left.x * left.x + left.y * left.y >= eps) {
        scrollRect->SetNormalizedPosition(moved);
        return UpdateState::Updating;
    }
    // Lands exactly on the target, leaving no remainder within the tolerance.
    scrollRect->SetNormalizedPosition(target);
    // Stays set until SetFinished(false), just as `cancelled` stays until SetCancelled(false).
    finished = true;
    return UpdateState::Finished;
}

void ScrollViewPageDots::Describe(Engine::TypeBuilder<ScrollViewPageDots>& type) {
    type.Field("scrollView", &ScrollViewPageDots::scrollView)
        .Field("dot", &ScrollViewPageDots::dot)
        .Field("activeColour", &ScrollViewPageDots::activeColour)
        .Field("inactiveColour", &ScrollViewPageDots::inactiveColour);
}

void ScrollViewPageDots::OnCreated() {
    EngineBehaviour::OnCreated();
    dotList.clear();
    if (dot)
        dot->GetSceneObject().SetActive(false);
    RegisterForUpdate(UpdateType::Update);
}

void ScrollViewPageDots::Paint(int index) {
    dotList[static_cast<std::size_t>(index)]->SetColour(index == activePage ? activeColour : inactiveColour);
}

UpdateState ScrollViewPageDots::OnUpdate() {
    const int pages = scrollView->PageCount();
    while (static_cast<int>(dotList.size()) < pages) {
        Engine::SceneObject& copy = Engine::Instantiate(dot->GetSceneObject(), dot->GetTransform().Parent());
        copy.SetActive(true);
        dotList.emplace_back(copy.GetComponent<Engine::Graphic>());
        // Painted by the page last seen as active; if that has changed this frame, the loop below
        // repaints every dot.
        Paint(static_cast<int>(dotList.size()) - 1);
    }
    while (static_cast<int>(dotList.size()) > pages) {
        // A dot already destroyed elsewhere is only dropped from the list.
        if (dotList.back())
            Engine::Application::Current().Destroy(dotList.back()->GetSceneObject());
        dotList.pop_back();
    }
    if (scrollView->ActivePage() != activePage) {
        activePage = scrollView->ActivePage();
        for (int i = 0; i < static_cast<int>(dotList.size()); ++i)
            Paint(i);
    }
    // Never finishes, since polling is how the dots learn of changes.
    return UpdateState::Updating;
}

} // namespace Torvane::Ui
