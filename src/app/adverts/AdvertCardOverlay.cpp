/*
 * Mirrors the advert service's card as a canvas built in code. Once a frame the overlay polls the
 * service: it builds the canvas when a card first shows, updates the countdown while it stays, and
 * destroys the canvas when it is gone. Presses go the other way, from the close button to the
 * service, and the canvas disappears only once the service stops showing its card. The root
 * reference doubles as the state, being null whenever nothing is built.
 */
#include "app/adverts/AdvertCardOverlay.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "platform/adverts/LocalAdvertMediation.h"

#include <cmath>

namespace App {

namespace {

using Engine::Colour;
using Engine::RectTransform;
using Engine::SceneObject;
using glm::vec2;

// A name that cannot be parsed falls back to the default colour instead of failing.
Colour Palette(std::string_view name) { return Colour::Parse(name).value_or(Colour{}); }

/// A rectangle under `parent`, placed as the toolkit places one: anchors, pivot, offset, size.
RectTransform& AddRect(RectTransform& parent, const char* name, vec2 anchor, vec2 position, vec2 size) {
    SceneObject& object = SceneObject::Create(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent, false);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

/// A rectangle that covers its parent, `inset` units in from every edge.
RectTransform& AddFill(RectTransform& parent, const char* name, float inset = 0) {
    // Once the anchors are stretched to the parent's corners, the size is relative to the parent,
    // hence the negative value. An inset of 36 in the 288-unit dial leaves a rectangle of 216.
    RectTransform& rect = AddRect(parent, name, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
    rect.SetAnchors({0, 0}, {1, 1});
    return rect;
}

Engine::UiImage& AddImage(RectTransform& rect, std::string_view sprite, std::string_view colour,
                          bool sliced) {
    auto& image = rect.GetSceneObject().AddComponent<Engine::UiImage>();
    image.SetSprite(sprite);
    image.SetImageType(sliced ? Engine::UiImage::ImageType::Sliced : Engine::UiImage::ImageType::Simple);
    image.SetColour(Palette(colour));
    return image;
}

// Labels ignore touches, so a press on a button's text reaches the button beneath it.
Engine::TextLabel& AddText(RectTransform& rect, std::string_view text, const char* font, float size,
                           std::string_view colour) {
    auto& label = rect.GetSceneObject().AddComponent<Engine::TextLabel>();
    label.SetText(text);
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetColour(Palette(colour));
    label.SetAlignment(Engine::TextAnchor::MiddleCentre);
    label.SetRaycastTarget(false);
    return label;
}

/// White heavy type on a coloured ground, with the soft ink edge the kit's buttons use.
void Outline(Engine::TextLabel& label, float width) { label.SetOutline(Palette("#22304A66"), width); }

} // namespace

AdvertCardOverlay::AdvertCardOverlay(Engine::Application& application,
                                     Platform::LocalAdvertMediation& service)
    : app(application), mediation(service) {
    // The callback captures this, so it is tied to the lifetime token. That member is declared
    // last and is therefore destroyed first, before the references the callback uses.
    app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Follow(); });
}

// Build and Refresh run in the same frame, so a new card never appears with an empty countdown.
void AdvertCardOverlay::Follow() {
    if (!mediation.Card().shown) {
        Close();
        return;
    }
    if (!root)
        Build();
    Refresh();
}

// Laid out on the kit's 24-unit grid at 1080 x 1920 and scaled to the screen's width, as the panels are.
void AdvertCardOverlay::Build() {
    // The label and format are read only here; a card already on screen changes nothing but its
    // seconds and ring.
    const Platform::AdvertCard& card = mediation.Card();
    const bool rewarded = card.format == Platform::AdvertFormat::Rewarded;
    SceneObject& object = SceneObject::Create(ObjectName);
    // A scene change during an advert must not take the card away with the old scene.
    object.KeepAcrossScenes();
    auto& screen = object.AddComponent<RectTransform>();
    object.AddComponent<Engine::Canvas>().SetSortingOrder(SortingOrder);
    object.AddComponent<Engine::CanvasScaler>().SetScreenMatchMode(
        Engine::CanvasScaler::ScreenMatchMode::Expand);
    object.AddComponent<Engine::Raycaster>();
    root = object;

    AddImage(AddFill(screen, "Dim"), {}, "#22304AD0", false); // takes every press meant for the game
    RectTransform& panel = AddRect(screen, "Card", {0.5f, 0.5f}, {0, 0}, {840, 912});
    // The card's plain images ignore touches, which leaves those presses to the dim behind them.
    AddImage(panel, "card", "card", true).SetRaycastTarget(false);

    // The header, dial and caption are anchored to the card's top edge, so their offsets are
    // negative; the close button is measured up from the bottom edge.
    RectTransform& header = AddRect(panel, "Header", {0.5f, 1}, {0, -108}, {792, 168});
    AddImage(header, "card", "advert", true).SetRaycastTarget(false);
    Outline(AddText(AddFill(header, "Title"), card.label, "Black", 64, "white"), 3);

    RectTransform& dial = AddRect(panel, "Countdown", {0.5f, 1}, {0, -384}, {288, 288});
    AddImage(dial, "menu_circle", "panel", false).SetRaycastTarget(false);
    // Drawn as a full disc. The smaller face added after it hides the middle and leaves a band 36
    // units wide that empties as time passes.
    ring = AddImage(AddFill(dial, "Ring"), "menu_circle", "advert", false);
    ring->SetRaycastTarget(false);
    // Replaces the simple type AddImage has just set; the fill amount set in Refresh relies on it.
    ring->SetImageType(Engine::UiImage::ImageType::Filled);
    ring->SetFillOrigin(2); // from the top, running down clockwise as the seconds go
    AddImage(AddFill(dial, "Face", 36), "menu_circle", "card", false).SetRaycastTarget(false);
    countdown = AddText(AddFill(dial, "Seconds", 36), "", "Black", 120, "ink");

    const char* caption = rewarded ? "Watch to the end for your reward" : "Back to your base in a moment";
    AddText(AddRect(panel, "Caption", {0.5f, 1}, {0, -588}, {744, 72}), caption, "Bold", 40, "ink");

    RectTransform& close = AddRect(panel, "Close", {0.5f, 0}, {0, 132}, {480, 168});
    AddImage(close, "button", rewarded ? "refuse" : "title", true);
    closeButton = close.GetSceneObject().AddComponent<Engine::Button>();
    // An accepted press disables the button, so it cannot be sent twice while the card waits to
    // go. A refused press leaves it usable.
    closeButton->onClick.Subscribe(lifetime.Token(), [this] {
        if (mediation.PressClose())
            closeButton->SetInteractable(false); // the card goes at the service's next step
    });
    // Closing a rewarded card before its end forfeits the reward, so there it is a skip.
    Outline(AddText(AddRect(close, "Label", {0.5f, 0.5f}, {0, 6}, {440, 144}), rewarded ? "Skip" : "Close",
                    "Black", 60, "white"),
            3);
}

void AdvertCardOverlay::Refresh() {
    const Platform::AdvertCard& card = mediation.Card();
    const double seconds = std::max(0.0, card.secondsLeft);
    // Rounded up, so 4.2 seconds reads 5 and zero appears only when the time is over. The ring
    // uses the unrounded seconds and so moves smoothly between the numbers.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    ring->SetFillAmount(static_cast<float>(seconds / Platform::LocalAdvertMediation::CardSeconds));
}

// Called on every frame without a card, so it has to do nothing when the root is already null.
// Clearing the root lets Follow build afresh for the next card.
void AdvertCardOverlay::Close() {
    if (SceneObject* object = root.Get())
        app.Destroy(*object);
    root = nullptr;
}

} // namespace App
