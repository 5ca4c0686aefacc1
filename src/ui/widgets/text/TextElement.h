#pragma once

#include "engine/object/Ref.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/widgets/text/FontGroup.h"

#include <memory>
#include <string>

namespace Torvane::Ui {

/// A text that fits its box: it takes the font of its group that suits the largest size, between its
/// best-fit limits, at which every character still shows. Without a group it is a plain text. Layout
/// sees the authored font and size, not the fitted ones.
class TextElement : public Engine::TextLabel {
    VANTREL_TYPE(TextElement, Engine::TextLabel)
public:
    /// Fits the new text, once the authored font has been captured.
    void SetText(std::string_view value);
    void SetBestFitFontGroup(FontGroup* group) { bestFitFontGroup = group; }
    /// The sizes tried, in layout units.
    void SetBestFitSizes(int minimum, int maximum);
    void RefreshBestFit(std::string_view forText);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;

private:
    static void Describe(Engine::TypeBuilder<TextElement>& type);
    /// Captures the authored font the first time; answers whether it had been captured before.
    bool EnsureInitialised();
    void RefitWhenReady();
    [[nodiscard]] bool Fits(const GroupFont& font, int size, std::string_view forText);
    [[nodiscard]] int LargestFittingSize(const GroupFont& font, std::string_view forText);
    [[nodiscard]] Engine::TextLayout& Measure() const;

    Engine::Ref<FontGroup> bestFitFontGroup;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    bool initialised = false;
    std::string initialFont;
    int initialFontSize = 0;
    mutable std::unique_ptr<Engine::TextLayout> measure; // the authored font, for layout
};

} // namespace Torvane::Ui
