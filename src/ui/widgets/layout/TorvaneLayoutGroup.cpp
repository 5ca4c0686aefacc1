/*
 * Lays children out in a column or a row, with a direction that can depend on the screen's shape.
 * Vertical() turns the mode into that direction anew on each call, so a rotation takes effect at
 * the next layout pass. The scaled group first derives spacing and padding from its unscaled
 * values, then hands over to the same calculation.
 */
#include "ui/widgets/layout/TorvaneLayoutGroup.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"

#include <cmath>
#include <string>

VANTREL_ENUM(Torvane::Ui::TorvaneLayoutGroup::Mode, Vertical, Horizontal, VerticalUnrotated,
             HorizontalUnrotated)
VANTREL_REGISTER(Torvane::Ui::TorvaneLayoutGroup)
VANTREL_REGISTER(Torvane::Ui::ScaledTorvaneLayoutGroup)
VANTREL_REGISTER(Torvane::Ui::ScaledHorizontalLayoutGroup)
VANTREL_REGISTER(Torvane::Ui::ScaledVerticalLayoutGroup)

namespace Torvane::Ui {

namespace {

/// Rounds halves to even, as stored offsets are rounded everywhere.
int RoundToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

bool ScreenIsLandscape() {
    const glm::vec2 screen = Engine::UiSystem::Current().ScreenSize();
    return screen.x > screen.y;
}

void TorvaneLayoutGroup::Describe(Engine::TypeBuilder<TorvaneLayoutGroup>& type) {
    type.Field("mode", &TorvaneLayoutGroup::mode).Field("priority", &TorvaneLayoutGroup::priority);
}

void TorvaneLayoutGroup::SetMode(Mode value) {
    // Setting the mode it already has returns early and so causes no new layout.
    if (value == mode)
        return;
    mode = value;
    SetDirty();
}

// The two Unrotated modes follow the screen: at 1920 by 1080 VerticalUnrotated gives a row and
// HorizontalUnrotated a column, and at 1080 by 1920 the reverse. A square screen counts as
// portrait for both. A value outside the enum, such as a bad stored number, reaches the throw.
bool TorvaneLayoutGroup::Vertical() const {
    const glm::vec2 screen = Engine::UiSystem::Current().ScreenSize();
    switch (mode) {
    case Mode::Vertical:
        return true;
    case Mode::Horizontal:
        return false;
    case Mode::VerticalUnrotated:
        return screen.y >= screen.x;
    case Mode::HorizontalUnrotated:
        return screen.y < screen.x;
    }
    throw Engine::NotSupportedError("Layout mode " + std::to_string(static_cast<int>(mode)) +
                                    " is not implemented");
}

void TorvaneLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Engine::Axis::Horizontal, Vertical());
}

void ScaledTorvaneLayoutGroup::Describe(Engine::TypeBuilder<ScaledTorvaneLayoutGroup>& type) {
    type.Field("unscaledSpacing", &ScaledTorvaneLayoutGroup::unscaledSpacing)
        .Field("unscaledPadding", &ScaledTorvaneLayoutGroup::unscaledPadding)
        .Field("scaleMode", &ScaledTorvaneLayoutGroup::scaleMode)
        .Field("referenceTransform", &ScaledTorvaneLayoutGroup::referenceTransform)
        .Field("targetSize", &ScaledTorvaneLayoutGroup::targetSize);
}

void ScaledTorvaneLayoutGroup::SetReference(Engine::RectTransform* reference, ScaleMode mode, float size) {
    referenceTransform = Engine::Ref<Engine::RectTransform>(reference);
    scaleMode = mode;
    targetSize = size;
    SetDirty();
}

// These are the values to change: spacing and padding themselves are overwritten at every
// horizontal pass, even at a scale of 1.
void ScaledTorvaneLayoutGroup::SetUnscaled(float spacingValue, const Engine::Padding& paddingValue) {
    unscaledSpacing = spacingValue;
    unscaledPadding = paddingValue;
    SetDirty();
}

void ScaledTorvaneLayoutGroup::CalculateLayoutInputHorizontal() {
    const float scale = Scale();
    spacing = unscaledSpacing * scale;
    // Padding is whole numbers, so each side is rounded on its own: at a scale of 0.5, 5 becomes 2
    // and 7 becomes 4. The order is left, right, top, bottom.
    padding = {RoundToEven(scale * static_cast<float>(unscaledPadding.left)),
               RoundToEven(scale * static_cast<float>(unscaledPadding.right)),
               RoundToEven(scale * static_cast<float>(unscaledPadding.top)),
               RoundToEven(scale * static_cast<float>(unscaledPadding.bottom))};
    // Called last, because the calculation has to see the scaled spacing and padding.
    TorvaneLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledHorizontalLayoutGroup::Describe(Engine::TypeBuilder<ScaledHorizontalLayoutGroup>& type) {
    DescribeSpacing(type);
}

void ScaledVerticalLayoutGroup::Describe(Engine::TypeBuilder<ScaledVerticalLayoutGroup>& type) {
    DescribeSpacing(type);
}

} // namespace Torvane::Ui
