/*
 * Chooses a font and size so that a text fills its box without being cut off. The authored font
 * and size are captured once, before the first fit overwrites them; after that, text changes and
 * changes of box, parent or canvas fit again. Each fit tries candidates on the label itself and
 * then settles the final font and size. Preferred sizes come from a separate layout that uses the
 * authored values, so the fitted size does not feed back into the box it was derived from.
 */
#include "ui/widgets/text/TextElement.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"

#include <cmath>

VANTREL_REGISTER(Torvane::Ui::TextElement)

namespace Torvane::Ui {

namespace {

constexpr float FitTolerance = 0.5f; // layout units a fitted text may exceed its box by, for rounding

} // namespace

void TextElement::Describe(Engine::TypeBuilder<TextElement>& type) {
    type.Field("bestFitFontGroup", &TextElement::bestFitFontGroup)
        .Field("bestFitMinSize", &TextElement::bestFitMinSize)
        .Field("bestFitMaxSize", &TextElement::bestFitMaxSize);
}

void TextElement::SetBestFitSizes(int minimum, int maximum) {
    bestFitMinSize = minimum;
    bestFitMaxSize = maximum;
}

// The capture must come before RefreshBestFit, which changes the label's font and size. The size
// is cut to a whole number, so 18.5 is kept as 18.
bool TextElement::EnsureInitialised() {
    if (initialised)
        return true;
    initialised = true;
    initialFont = FontName();
    initialFontSize = static_cast<int>(FontSize());
    if (bestFitFontGroup)
        RefreshBestFit(Text());
    return false;
}

void TextElement::SetText(std::string_view value) {
    if (value == Text())
        return;
    // Fitted before the base stores the text, which is why the new value is passed along instead
    // of being read from Text().
    if (EnsureInitialised() && bestFitFontGroup)
        RefreshBestFit(value);
    TextLabel::SetText(value);
}

void TextElement::OnEnabled() {
    TextLabel::OnEnabled();
    EnsureInitialised();
}

void TextElement::OnDisabled() {
    TextLabel::OnDisabled();
    // Measure builds the layout again when it is next needed.
    measure.reset();
}

// Fitting before the capture would leave the fitted font in place for EnsureInitialised to store
// as the authored one.
void TextElement::RefitWhenReady() {
    if (IsLive() && initialised && bestFitFontGroup)
        RefreshBestFit(Text());
}

void TextElement::OnRectTransformDimensionsChange() {
    TextLabel::OnRectTransformDimensionsChange();
    RefitWhenReady();
}

void TextElement::OnTransformParentChanged() {
    TextLabel::OnTransformParentChanged();
    RefitWhenReady();
}

void TextElement::OnCanvasHierarchyChanged() {
    TextLabel::OnCanvasHierarchyChanged();
    RefitWhenReady();
}

// A font and size fit when the text laid out in the box shows every character inside it.
bool TextElement::Fits(const GroupFont& font, int size, std::string_view forText) {
    SetFontName(font.font);
    SetFontSize(static_cast<float>(size));
    const std::string kept = Text();
    TextLabel::SetText(forText);
    const Engine::TextMetrics metrics = Metrics();
    TextLabel::SetText(kept);
    const glm::vec2 box = GetPixelAdjustedRect().Size();
    // With a box 100 wide, a text of 100.4 still fits and one of 100.6 does not.
    return !metrics.isTruncated && metrics.width <= box.x + FitTolerance &&
           metrics.height <= box.y + FitTolerance;
}

// A binary search on whole sizes; one below the minimum when even that does not fit.
int TextElement::LargestFittingSize(const GroupFont& font, std::string_view forText) {
    int min = bestFitMinSize, max = bestFitMaxSize;
    while (min <= max) {
        const int mid = (min + max) / 2;
        const bool fits = Fits(font, mid, forText);
        if (fits && mid >= max)
            return mid;
        if (fits)
            min = mid + 1;
        else if (min >= mid)
            return min - 1;
        else
            max = mid - 1;
    }
    // Reached only when the minimum is above the maximum from the start.
    return min - 1;
}

// A font group must be set before this is called.
void TextElement::RefreshBestFit(std::string_view forText) {
    const FontGroup& group = *bestFitFontGroup;
    // Read before any trial changes it, to serve as the fallback size.
    const int remembered = static_cast<int>(FontSize());
    const glm::vec2 box = GetPixelAdjustedRect().Size();
    // An empty box gives nothing to fit into, so only the face is chosen and the size stays.
    if (box.x <= 0 || box.y <= 0) {
        SetFontName(group.GetBestFontForSize(remembered).font);
    } else {
        // Looks for the first font that is too big at its own size. With sizes 20, 40 and 60, a
        // text that fits at 20 but not at 40 takes the 40 font, since its best size lies between
        // the two. When all fit, the largest stays chosen.
        const GroupFont* chosen = &group.LargestFont();
        for (const GroupFont& font : group.Fonts())
            if (!Fits(font, font.size, forText)) {
                chosen = &font;
                break;
            }
        const int size = LargestFittingSize(*chosen, forText);
        // Possible only with a minimum of 1 or less, as when even size 1 does not fit and the
        // search returns 0.
        if (size <= 0) {
            SetFontName(group.GetBestFontForSize(remembered).font);
            SetFontSize(static_cast<float>(remembered));
        } else {
            SetFontName(chosen->font);
            SetFontSize(static_cast<float>(size));
        }
    }
    SetAllDirty();
}

// One cached layout is reused, so every setting is copied from the label on each call, and the
// next call changes the layout returned by this one.
Engine::TextLayout& TextElement::Measure() const {
    Engine::UiSystem& ui = Engine::UiSystem::Of(App());
    Engine::Font& font = ui.GetFont(initialised ? initialFont : FontName());
    if (!measure)
        measure = std::make_unique<Engine::TextLayout>(ui.Shaper(), font, &ui.Sprites());
    measure->SetFont(font);
    measure->SetText(Text());
    measure->SetRichText(RichText());
    measure->SetFontSize(initialised ? static_cast<float>(initialFontSize) : FontSize());
    measure->SetWrap(Wrap());
    measure->SetLineSpacing(LineSpacing());
    return *measure;
}

float TextElement::PreferredWidth() const { return Text().empty() ? 0 : Measure().PreferredWidth(); }

float TextElement::PreferredHeight() const {
    return Text().empty() ? 0 : Measure().PreferredHeight(Wrap() ? GetPixelAdjustedRect().width : 0);
}

} // namespace Torvane::Ui
