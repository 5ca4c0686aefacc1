/*
 * Feeds a grid layout with a cell size and spacing that depend on the screen or on a reference
 * rectangle. The orientation grid copies one of two authored pairs into the base grid when it is
 * enabled. The scaled grid instead recomputes the base values from its unscaled ones at the start
 * of both layout passes, so its setters only store values and mark the layout dirty.
 */
#include "ui/widgets/layout/TorvaneGridLayoutGroup.h"

#include "engine/types/Register.h"
#include "ui/widgets/layout/TorvaneLayoutGroup.h"

VANTREL_ENUM(Torvane::Ui::TorvaneGridLayoutGroup::Mode, Default, Orientation)
VANTREL_REGISTER(Torvane::Ui::TorvaneGridLayoutGroup)
VANTREL_REGISTER(Torvane::Ui::ScaledGridLayoutGroup)

namespace Torvane::Ui {

void TorvaneGridLayoutGroup::Describe(Engine::TypeBuilder<TorvaneGridLayoutGroup>& type) {
    type.Field("mode", &TorvaneGridLayoutGroup::mode)
        .Field("portraitCellSize", &TorvaneGridLayoutGroup::portraitCellSize)
        .Field("landscapeCellSize", &TorvaneGridLayoutGroup::landscapeCellSize)
        .Field("portraitSpacing", &TorvaneGridLayoutGroup::portraitSpacing)
        .Field("landscapeSpacing", &TorvaneGridLayoutGroup::landscapeSpacing);
}

// Only stores the pairs; they reach the grid at the next Setup, and only in Orientation mode.
void TorvaneGridLayoutGroup::SetOrientationSizes(glm::vec2 portraitCell, glm::vec2 landscapeCell,
                                                 glm::vec2 portraitGap, glm::vec2 landscapeGap) {
    portraitCellSize = portraitCell;
    landscapeCellSize = landscapeCell;
    portraitSpacing = portraitGap;
    landscapeSpacing = landscapeGap;
}

bool TorvaneGridLayoutGroup::Landscape() const { return ScreenIsLandscape(); }

void TorvaneGridLayoutGroup::Setup() {
    if (mode != Mode::Orientation)
        return;
    // A square screen counts as portrait, because landscape needs a width strictly greater than
    // the height.
    const bool landscape = Landscape();
    SetCellSize(landscape ? landscapeCellSize : portraitCellSize);
    SetSpacing(landscape ? landscapeSpacing : portraitSpacing);
}

void TorvaneGridLayoutGroup::OnEnabled() {
    // Setup runs first so that the base class is enabled with the sizes of the present
    // orientation.
    Setup();
    GridLayoutGroup::OnEnabled();
}

void ScaledGridLayoutGroup::Describe(Engine::TypeBuilder<ScaledGridLayoutGroup>& type) {
    type.Field("referenceTransform", &ScaledGridLayoutGroup::referenceTransform)
        .Field("mode", &ScaledGridLayoutGroup::mode)
        .Field("targetSize", &ScaledGridLayoutGroup::targetSize)
        .Field("unscaledCellSize", &ScaledGridLayoutGroup::unscaledCellSize)
        .Field("unscaledSpacing", &ScaledGridLayoutGroup::unscaledSpacing);
}

void ScaledGridLayoutGroup::SetReference(Engine::RectTransform* reference, ScaleMode scaleMode, float size) {
    referenceTransform = Engine::Ref<Engine::RectTransform>(reference);
    mode = scaleMode;
    targetSize = size;
    SetDirty();
}

void ScaledGridLayoutGroup::SetUnscaled(glm::vec2 cell, glm::vec2 gap) {
    unscaledCellSize = cell;
    unscaledSpacing = gap;
    SetDirty();
}

// Works from the unscaled values each time, so repeated passes do not compound: a cell of 100 at a
// scale of 0.5 stays 50 instead of shrinking to 25.
void ScaledGridLayoutGroup::ApplyScale() {
    const float scale = Scale();
    cellSize = unscaledCellSize * scale;
    spacing = unscaledSpacing * scale;
}

void ScaledGridLayoutGroup::CalculateLayoutInputHorizontal() {
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledGridLayoutGroup::CalculateLayoutInputVertical() {
    // The scale is taken again because the reference rectangle may have changed size since the
    // horizontal pass.
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputVertical();
}

} // namespace Torvane::Ui
