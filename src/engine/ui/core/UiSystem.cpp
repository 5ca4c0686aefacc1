/*
 * Gathers what changed and works it off once a frame at the layout stage. Update fits and scans
 * the canvases, then lays out the queued roots, then rebuilds the queued graphics; each step may
 * queue work for a later one, so their order matters. Draw lists are built by a separate call,
 * which should follow Update to see its results. The fonts, the shaper and the sprites are made on
 * first use.
 */
#include "engine/ui/core/UiSystem.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/text/Font.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/UiBatcher.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace Engine {

namespace {
constexpr const char* WhiteSpriteName = "ui-white";
} // namespace

UiSystem::UiSystem(Application& application) : app(application) {
    Input::Of(app); // takes input first in the frame, so that events see this frame's touches
    app.AddFrameWork(FrameStage::Input, lifetime.Token(), [this] {
        if (EventSystem* system = CurrentEventSystem(); system && system->IsLive())
            system->Process();
    });
    app.AddFrameWork(FrameStage::Layout, lifetime.Token(), [this] { Update(); });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(Application& app) {
    Services& services = app.GetServices();
    if (UiSystem* found = services.Find<UiSystem>())
        return *found;
    services.Set(std::make_shared<UiSystem>(app));
    return *services.Find<UiSystem>();
}

UiSystem& UiSystem::Current() { return Of(Application::Current()); }

void UiSystem::SetScreenSize(glm::vec2 pixels) {
    // At least one pixel each way, because the camera's aspect ratio divides by the height; 0 x 0
    // becomes 1 x 1.
    screenSize = glm::max(pixels, glm::vec2(1));
    Input::Of(app).State().SetScreenWidth(screenSize.x);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end())
        canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases, &canvas); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases)
        if (canvas->IsLive() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    // Canvases of equal order stay in the order in which they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}

void UiSystem::MarkLayoutForRebuild(RectTransform& rect) {
    // Marks made while a layout runs are dropped, not kept for later, so what a rebuild writes
    // cannot queue another one.
    if (layingOut)
        return;
    RectTransform* root = LayoutRebuilder::FindRoot(rect);
    if (!root)
        return;
    // The queue holds layout roots, not the marked rectangles, so ten marks inside one layout cost
    // a single rebuild.
    for (const Ref<RectTransform>& queued : layoutQueue)
        if (queued.Get() == root)
            return;
    layoutQueue.emplace_back(root);
}

void UiSystem::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // The earlier value is put back instead of false, so that a call from within RebuildLayouts
    // does not lift its guard too soon.
    const bool was = std::exchange(layingOut, true);
    LayoutRebuilder::Rebuild(rect);
    ++stats.layoutRebuilds;
    layingOut = was;
}

void UiSystem::MarkGraphicForRebuild(Graphic& graphic) {
    // The flag on the graphic saves a search of the queue. RebuildGraphics clears it.
    if (graphic.queued)
        return;
    graphic.queued = true;
    graphicQueue.emplace_back(graphic);
}

void UiSystem::Update() {
    // A hook or rebuild that calls Update again returns here, and the outer run carries on.
    if (updating)
        return;
    updating = true;
    UpdateCanvases();
    RebuildLayouts();
    RebuildGraphics();
    updating = false;
}

std::vector<const UiDrawList*> UiSystem::BuildDrawLists() {
    std::vector<const UiDrawList*> lists;
    // Counted from zero on each call, one for each batch: canvases with 3 and 2 batches give 5.
    stats.drawCalls = 0;
    for (Canvas* canvas : SortedCanvases()) {
        lists.push_back(&canvas->DrawList());
        stats.drawCalls += static_cast<int>(lists.back()->batches.size());
    }
    return lists;
}

void UiSystem::UpdateCanvases() {
    for (Canvas* canvas : SortedCanvases()) {
        // The scale and the size of the root come before the scan, since the scan places the
        // rectangles below against their parents.
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsLive())
            scaler->ApplyScale();
        canvas->FitToScreen(screenSize);
        ScanHierarchy(canvas->GetTransform(), *canvas);
    }
}

// Visits a parent before its children, so that each rectangle is placed on a parent that is
// already up to date. Plain transforms are passed through, and inactive children are left out with
// all below them until they are active again.
void UiSystem::ScanHierarchy(Transform& at, Canvas& root) {
    if (auto* rect = dynamic_cast<RectTransform*>(&at))
        ScanRect(*rect, root);
    for (Transform* child : at.Children())
        if (child->GetSceneObject().ActiveInHierarchy())
            ScanHierarchy(*child, root);
}

void UiSystem::ScanRect(RectTransform& rect, Canvas& root) {
    // The first look only records the state. There is nothing earlier to compare with, so no hook
    // is called.
    if (!rect.known) {
        rect.known = true;
        rect.knownParent = rect.Parent();
        rect.knownChildren = rect.Children();
        rect.knownVersion = rect.Version();
        return;
    }
    if (rect.knownParent != rect.Parent()) {
        rect.knownParent = rect.Parent();
        ForEachUiBehaviour(rect.GetSceneObject(),
                           [](UiBehaviour& behaviour) { behaviour.OnTransformParentChanged(); });
        rect.MarkParentLayout();
        root.MarkGraphicsChanged();
    }
    // The lists are compared in order, so a swap of A, B to B, A counts as a change too.
    if (rect.knownChildren != rect.Children()) {
        rect.knownChildren = rect.Children();
        ForEachUiBehaviour(rect.GetSceneObject(),
                           [](UiBehaviour& behaviour) { behaviour.OnTransformChildrenChanged(); });
        root.MarkGraphicsChanged();
    }
    // Comes before the version check, so that a move made by the refresh is noticed in this same
    // scan.
    rect.Refresh();
    if (rect.knownVersion != rect.Version()) {
        rect.knownVersion = rect.Version();
        // A move needs new batches but no new meshes: vertices are kept in local units, and the
        // batcher takes them to world space.
        root.MarkBatchDirty();
    }
}

void UiSystem::RebuildLayouts() {
    if (layoutQueue.empty())
        return;
    std::vector<Ref<RectTransform>> roots = std::exchange(layoutQueue, {});
    layingOut = true;
    // A root that is gone or inactive by now is skipped, and its mark is used up all the same.
    for (const Ref<RectTransform>& root : roots)
        if (RectTransform* rect = root.Get(); rect && rect->GetSceneObject().ActiveInHierarchy()) {
            LayoutRebuilder::Rebuild(*rect);
            ++stats.layoutRebuilds;
        }
    layingOut = false;
}

void UiSystem::RebuildGraphics() {
    // Rebuilding one graphic may mark others. They go into the emptied queue, not the list being
    // walked, and the loop takes them in the same frame. A Rebuild that marked its own graphic
    // each time would keep this loop from ending.
    while (!graphicQueue.empty()) {
        std::vector<Ref<Graphic>> graphics = std::exchange(graphicQueue, {});
        for (const Ref<Graphic>& entry : graphics)
            if (Graphic* graphic = entry.Get()) {
                // Cleared before the rebuild, so that a mark made during it is queued again.
                graphic->queued = false;
                if (graphic->IsLive())
                    graphic->Rebuild();
            }
    }
}

EventSystem* UiSystem::CurrentEventSystem() const { return eventSystem.Get(); }

void UiSystem::SetCurrentEventSystem(EventSystem* system) { eventSystem = Ref<EventSystem>(system); }

FontCache& UiSystem::Fonts() {
    if (!fonts)
        fonts = std::make_unique<FontCache>();
    return *fonts;
}

Font& UiSystem::GetFont(std::string_view name) {
    FontCache& cache = Fonts();
    // The faces are loaded at most once, and not at all when the cache's atlas already has pages
    // by then.
    if (cache.Atlas().PageCount() == 0 && !fontsLoaded) {
        fontsLoaded = true;
        cache.Load("Bold", VANTREL_FONT_BOLD);
        cache.Load("Black", VANTREL_FONT_BLACK);
    }
    return cache.Get(name);
}

TextShaper& UiSystem::Shaper() {
    if (!shaper)
        shaper = std::make_unique<TextShaper>();
    return *shaper;
}

SpriteAtlas& UiSystem::Sprites() {
    if (sprites)
        return *sprites;
    sprites = std::make_unique<SpriteAtlas>();
    if (const std::filesystem::path folder = ContentFolder() / "sprites";
        std::filesystem::is_directory(folder))
        sprites->LoadFolder(folder, SpritePixelHeight);
    // After the content, so that the white lands on the page of the small pictures, which the
    // plain rectangles around them batch with.
    Bitmap white(8, 8, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t(255));
    try {
        // The pointer is kept for later calls, so the atlas must leave this sprite where it is.
        this->white = &sprites->AddBitmap(WhiteSpriteName, white);
    } catch (const DuplicateKeyError&) {
        app.RecordError(
            "Sprites",
            fmt::format("a content picture takes the name {}, which is the engine's own", WhiteSpriteName));
        // The content's picture then stands in as the white sprite, and the clash is reported
        // without stopping the run.
        this->white = sprites->TryFind(WhiteSpriteName);
    }
    for (std::string& error : sprites->TakeErrors())
        app.RecordError("Sprites", std::move(error));
    return *sprites;
}

std::filesystem::path UiSystem::ContentFolder() const {
    try {
        return app.GetResources().Root();
    } catch (const InvalidOperationError&) {
        return {}; // a run without content, as in tests that build their screens in code
    }
}

const Sprite* UiSystem::FindSprite(std::string_view name) {
    if (name.empty())
        return nullptr;
    // Sprites() makes the atlas if need be, which the direct use of the member below relies on.
    const Sprite& found = Sprites().Find(name);
    for (std::string& error : sprites->TakeErrors())
        app.RecordError("Sprites", std::move(error));
    return &found;
}

const Sprite& UiSystem::WhiteSprite() {
    // Called for its side effect: making the atlas also sets the white sprite.
    if (!white)
        static_cast<void>(Sprites());
    return *white;
}

} // namespace Engine
