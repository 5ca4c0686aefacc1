#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/UiGeometry.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Application;
class Canvas;
class EventSystem;
class FontCache;
class Font;
class Graphic;
class RectTransform;
class SpriteAtlas;
class TextShaper;
class Transform;
struct Sprite;
struct UiDrawList;

/// What the toolkit did, counted so that tests and the stats line can see that an unchanged
/// screen costs nothing.
struct UiStats {
    int layoutRebuilds = 0; // layout roots laid out
    int meshRebuilds = 0;   // graphics whose vertices were built again
    int batchRebuilds = 0;  // canvases batched again
    int drawCalls = 0;      // in the last batching of all canvases
};

/// The screen's state for one application: the screen size, the canvases, what waits for layout
/// and for new meshes, and the fonts and sprites that the screen draws with. It does its work at
/// the frame's layout stage, and only for what was marked.
class UiSystem {
public:
    explicit UiSystem(Application& app);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The application's UI state, made on first use.
    static UiSystem& Of(Application& app);
    /// The current application's, made on first use; throws when there is no application.
    static UiSystem& Current();

    /// The drawable size in pixels; 1080 x 1920 until the host says otherwise.
    [[nodiscard]] glm::vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(glm::vec2 pixels);
    /// Dots per inch of the screen, for scalers that keep a physical size.
    [[nodiscard]] float ScreenDpi() const { return screenDpi; }
    void SetScreenDpi(float dpi) { screenDpi = dpi; }

    // Canvases register themselves while live. Sorted by sort order, stable.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    [[nodiscard]] std::vector<Canvas*> SortedCanvases() const;

    /// Live sorting groups count themselves here, so that canvases sort their graphics only while
    /// there are any.
    void CountSortingGroup(int change) { sortingGroups += change; }
    [[nodiscard]] bool AnySortingGroup() const { return sortingGroups > 0; }
    /// Live canvases that override sorting count themselves here in the same way.
    void CountSortingOverride(int change) { sortingOverrides += change; }
    [[nodiscard]] bool AnySortingOverride() const { return sortingOverrides > 0; }

    /// Asks for the layout that contains `rect` to be computed again at the layout stage.
    void MarkLayoutForRebuild(RectTransform& rect);
    /// Lays out the subtree of `rect` now: horizontally, then vertically.
    void ForceRebuildLayoutImmediate(RectTransform& rect);
    /// Asks for a graphic's mesh or material to be built again at the layout stage.
    void MarkGraphicForRebuild(Graphic& graphic);

    /// Runs the frame's screen work: scalers, hierarchy changes, layout, meshes. The application
    /// calls it at the layout stage; tests may call it to settle a screen.
    void Update();

    /// The draw lists of the live root canvases, lowest sort order first, batched again where
    /// something changed. Needs no graphics device.
    [[nodiscard]] std::vector<const UiDrawList*> BuildDrawLists();

    [[nodiscard]] const UiStats& Stats() const { return stats; }
    UiStats& MutableStats() { return stats; }

    // What the screen draws with.
    [[nodiscard]] FontCache& Fonts();
    /// A loaded font by name ("Bold", "Black"); the two faces of the game are loaded on first use.
    [[nodiscard]] Font& GetFont(std::string_view name);
    [[nodiscard]] TextShaper& Shaper();
    /// The sprites of the content folder (loaded on first use) and any added by code.
    [[nodiscard]] SpriteAtlas& Sprites();
    /// A sprite by name, or null for an empty name. A missing name gives the placeholder.
    [[nodiscard]] const Sprite* FindSprite(std::string_view name);
    /// One opaque white sprite, which plain rectangles draw with so that they batch with sprites.
    [[nodiscard]] const Sprite& WhiteSprite();

    /// The event system that takes pointer input, or null.
    [[nodiscard]] EventSystem* CurrentEventSystem() const;
    void SetCurrentEventSystem(EventSystem* system);

private:
    static constexpr int SpritePixelHeight = 128; // content sprites are drawn this tall

    void UpdateCanvases();
    void ScanHierarchy(Transform& at, Canvas& root);
    void ScanRect(RectTransform& rect, Canvas& root);
    [[nodiscard]] std::filesystem::path ContentFolder() const;
    void RebuildLayouts();
    void RebuildGraphics();

    Application& app;
    Lifetime lifetime;
    glm::vec2 screenSize{1080, 1920};
    float screenDpi = 160;
    std::vector<Canvas*> canvases;
    std::vector<Ref<RectTransform>> layoutQueue;
    std::vector<Ref<Graphic>> graphicQueue;
    Ref<EventSystem> eventSystem;
    UiStats stats;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<TextShaper> shaper;
    std::unique_ptr<SpriteAtlas> sprites;
    const Sprite* white = nullptr;
    int sortingGroups = 0;
    int sortingOverrides = 0;
    bool updating = false;
    bool layingOut = false;
    bool fontsLoaded = false;
};

} // namespace Engine
