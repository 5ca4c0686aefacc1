/*
 * Builds a complete shop screen in the fixture's constructor, for tests that need realistic
 * content. The pictures are SVG text added to the sprite atlas under short names, which the images
 * and the text markup then refer to. Build places the title bar, list and footer by anchors and
 * leaves the cards and footer buttons to layout groups. No frame is run here, so a test calls
 * Frame before it reads layout or draws. Pointers to the parts that tests change or inspect are
 * kept as members.
 */
#pragma once

#include "UiFixture.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

#include <string>

namespace Engine::Testing {

// A rounded button face with a darker lip along its bottom, sliced so that corners and lip keep
// their size. White, so that the image's colour tints it.
inline constexpr const char* ButtonSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96" data-slice="30 30 30 36">
  <rect x="0" y="6" width="96" height="90" rx="28" fill="#000000" fill-opacity="0.16"/>
  <rect x="0" y="0" width="96" height="90" rx="28" fill="#B4B4B4"/>
  <rect x="0" y="0" width="96" height="80" rx="28" fill="#FFFFFF"/>
  <rect x="14" y="8" width="68" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.5"/>
</svg>)";

// The slice borders are at least 36 pixels, which keeps the rounded corners out of the stretched
// centre: the face's lower corners begin at y = 60, 36 pixels above the picture's bottom edge.
inline constexpr const char* CardSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96" data-slice="36 36 36 40">
  <rect x="2" y="8" width="92" height="88" rx="30" fill="#22304A" fill-opacity="0.12"/>
  <rect x="0" y="0" width="96" height="90" rx="30" fill="#FFFFFF"/>
</svg>)";

// Has no slice borders, as it is drawn inline in the price text through the sprite tag.
inline constexpr const char* CoinSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
  <circle cx="48" cy="48" r="44" fill="#C98F12"/>
  <circle cx="48" cy="46" r="38" fill="#FFCB2E"/>
  <circle cx="48" cy="46" r="24" fill="none" stroke="#E0A820" stroke-width="6"/>
  <ellipse cx="34" cy="30" rx="12" ry="7" fill="#FFFFFF" fill-opacity="0.6"/>
</svg>)";

// Also without slice borders, so the card's icon sets it directly instead of through Picture,
// which would make it sliced.
inline constexpr const char* PlaneSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
  <circle cx="48" cy="48" r="46" fill="#2F6FD0"/>
  <path d="M48 14 L56 40 L84 52 L84 60 L56 54 L54 74 L64 82 L64 86 L48 82 L32 86 L32 82 L42 74 L40 54 L12 60 L12 52 L40 40 Z"
        fill="#FFFFFF" stroke="#22304A" stroke-width="4" stroke-linejoin="round"/>
</svg>)";

/// A shop screen made of the kit: a title bar, a scrolling list of cards with an icon, a name, a
/// level and a priced buy button, and two buttons along the bottom.
class SamplePanel : public UiFixture {
protected:
    explicit SamplePanel(glm::vec2 screen = {1080, 1920}) : UiFixture(screen) {
        SpriteAtlas& sprites = ui.Sprites();
        // The sprites are added before Build, which creates the images and texts that name them.
        sprites.AddSvg("button", ButtonSvg, 96);
        sprites.AddSvg("card", CardSvg, 96);
        sprites.AddSvg("coin", CoinSvg, 96);
        sprites.AddSvg("plane", PlaneSvg, 96);
        Build();
    }

    // Adds an image to the rectangle's object. A null sprite leaves a plain area of colour; a
    // given one is drawn sliced, so it should carry slice borders. The colour must be one that
    // Colour::Parse accepts, either a name such as "card" or a hex value, because the result is
    // dereferenced directly.
    UiImage& Picture(RectTransform& rect, const char* sprite, const char* colour) {
        auto& image = rect.GetSceneObject().AddComponent<UiImage>();
        if (sprite) {
            image.SetSprite(sprite);
            image.SetImageType(UiImage::ImageType::Sliced);
        }
        image.SetColour(*Colour::Parse(colour));
        return image;
    }

    // The text may hold markup, such as the bold, colour and sprite tags the cards use. The colour
    // has the same precondition as in Picture.
    TextLabel& Label(RectTransform& rect, const std::string& text, float size, const char* colour,
                     TextAnchor alignment = TextAnchor::MiddleCentre) {
        auto& label = rect.GetSceneObject().AddComponent<TextLabel>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetColour(*Colour::Parse(colour));
        label.SetAlignment(alignment);
        return label;
    }

    // Offsets are distances from the anchors, positive to the right and up, so an inset from the
    // right or top edge is negative. Both are written, which replaces the size AddRect gave. The
    // same rectangle is returned so that calls can be nested.
    RectTransform& Stretch(RectTransform& rect, glm::vec2 min, glm::vec2 max, glm::vec2 offsetMin = {0, 0},
                           glm::vec2 offsetMax = {0, 0}) {
        rect.SetAnchors(min, max);
        rect.SetOffsetMin(offsetMin);
        rect.SetOffsetMax(offsetMax);
        return rect;
    }

    Button& MakeButton(RectTransform& parent, const char* name, const std::string& caption,
                       const char* colour) {
        // The rectangle gets no anchors or position here; the layout group of the parent is left
        // to place it.
        RectTransform& rect = AddRect(name, &parent);
        Picture(rect, "button", colour);
        auto& button = rect.GetSceneObject().AddComponent<Button>();
        // The larger inset below, 12 against 4 above, lifts the caption's centre by 4 units so
        // that it sits on the face and not on the lip.
        RectTransform& text = Stretch(AddRect("Label", &rect), {0, 0}, {1, 1}, {12, 12}, {-12, -4});
        Label(text, caption, 44, "white").SetOutline(*Colour::Parse("#00000040"), 2);
        return button;
    }

    void AddCard(RectTransform& content, int index) {
        RectTransform& card = AddRect("Card", &content);
        Picture(card, "card", "card");
        // The column reads this height when it stacks the cards. It leaves 24 units above and
        // below the 144-unit icon.
        card.GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(192);
        RectTransform& icon = AddRect("Icon", &card, {144, 144});
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        // The pivot is the icon's centre, so its x is the 24-unit margin plus half of 144. The
        // icon ends at 168, and the texts start at 192.
        icon.SetAnchoredPosition({24 + 72, 0});
        icon.GetSceneObject().AddComponent<UiImage>().SetSprite("plane");
        // The 300 units kept free on the right hold the 240-unit price button, its 24-unit margin
        // and a gap of 36.
        RectTransform& name = Stretch(AddRect("Name", &card), {0, 0.5f}, {1, 1}, {192, 0}, {-300, -24});
        Label(name, "Recon plane " + std::to_string(index + 1), 44, "ink", TextAnchor::MiddleLeft);
        RectTransform& level = Stretch(AddRect("Level", &card), {0, 0}, {1, 0.5f}, {192, 24}, {-300, 0});
        // Levels rise by two a card, from 3 on the first to 17 on the eighth.
        Label(level, "Level <b>" + std::to_string(3 + index * 2) + "</b>  <color=buy>+12%</color>", 34,
              "#5A6A84", TextAnchor::MiddleLeft);
        RectTransform& price = AddRect("Price", &card, {240, 132});
        price.SetAnchors({1, 0.5f}, {1, 0.5f});
        price.SetPivot({1, 0.5f});
        price.SetAnchoredPosition({-24, 4});
        // The third card shows a purchase that is not available. Its colour and its interactable
        // flag are set separately, so the two conditions must stay in step.
        Picture(price, "button", index == 2 ? "disabled" : "buy");
        price.GetSceneObject().AddComponent<Button>().SetInteractable(index != 2);
        RectTransform& cost = Stretch(AddRect("Cost", &price), {0, 0}, {1, 1}, {8, 12}, {-8, -4});
        Label(cost, "<sprite=coin> " + std::to_string(index + 1) + ".2K", 44, "white")
            .SetOutline(*Colour::Parse("#00000040"), 2);
    }

    void Build() {
        RectTransform& screen = CanvasRect();
        // Added before the other parts, which are drawn over it.
        Picture(Stretch(AddRect("Background"), {0, 0}, {1, 1}), nullptr, "panel");

        // Both anchors lie on the top edge, so the lower offset of -192 is the bar's height.
        RectTransform& bar = Stretch(AddRect("TitleBar"), {0, 1}, {1, 1}, {0, -192}, {0, 0});
        Picture(bar, nullptr, "title");
        title = &Label(Stretch(AddRect("Title", &bar), {0, 0}, {1, 1}, {24, 24}, {-24, -24}), "Hangar", 72,
                       "white");
        title->SetFontName("Black");
        title->SetOutline(*Colour::Parse("ink"), 4);
        title->SetShadow(*Colour::Parse("#22304A80"), {0, -6});

        // Ends 216 units below the top, 24 under the title bar, and 288 above the bottom, 72 over
        // the footer. At 1920 units high that leaves a view of 1416.
        RectTransform& view = Stretch(AddRect("List", &screen), {0, 0}, {1, 1}, {0, 288}, {0, -216});
        view.GetSceneObject().AddComponent<RectMask>();
        Picture(view, nullptr, "#00000000"); // takes drags between the cards
        list = &view.GetSceneObject().AddComponent<ScrollRect>();
        list->SetHorizontal(false);
        content = &Stretch(AddRect("Content", &view), {0, 1}, {1, 1});
        // With the pivot on the top edge, the content grows downwards when the fitter changes its
        // height, and the first card stays at the top.
        content->SetPivot({0.5f, 1});
        auto& column = content->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        column.SetPadding({24, 24, 24, 24});
        column.SetSpacing(24);
        // The cards keep their preferred height instead of sharing out spare space.
        column.SetChildForceExpandHeight(false);
        content->GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        list->SetContent(content);
        // Eight cards make the content taller than the view, so there is something to scroll: 8 *
        // 192 + 7 * 24 + 48 = 1752 units against 1416.
        for (int i = 0; i < 8; ++i)
            AddCard(*content, i);

        // Runs from 48 to 216 units above the bottom edge, which makes the row 168 high.
        RectTransform& footer = Stretch(AddRect("Footer"), {0, 0}, {1, 0}, {24, 48}, {-24, 216});
        auto& row = footer.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(24);
        upgrade = &MakeButton(footer, "Upgrade", "Upgrade all", "buy");
        MakeButton(footer, "Close", "Close", "refuse");
    }

    // Set by Build during construction, so tests can use these without a null check. They point at
    // components of the scene's objects and own nothing.
    TextLabel* title = nullptr;
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    Button* upgrade = nullptr;
};

} // namespace Engine::Testing
