/*
 * Links progress fractions with number texts in both directions: one kind writes the number that
 * matches its fraction into a text node, the other derives its fraction from a counting number.
 */
#include "ui/binding/text/UiDataStorageNodeProgress.h"

#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeProgress)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeProgressNumber)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeNumberCountProgress)

namespace Torvane::Ui {

void UiDataStorageNodeProgress::Describe(Engine::TypeBuilder<UiDataStorageNodeProgress>& type) {
    type.Field("defaultValue", &UiDataStorageNodeProgress::defaultValue)
        .Field("progressValue", &UiDataStorageNodeProgress::progressValue);
}

void UiDataStorageNodeProgressNumber::Describe(Engine::TypeBuilder<UiDataStorageNodeProgressNumber>& type) {
    type.Field("numberText", &UiDataStorageNodeProgressNumber::numberText)
        .Field("lowValue", &UiDataStorageNodeProgressNumber::lowValue)
        .Field("highValue", &UiDataStorageNodeProgressNumber::highValue);
}

// Reading the progress is what updates the number text. Only the number is clamped: between 100
// and 200, a fraction of 0.25 stores 125 and 1.2 stores 200, yet 1.2 is returned.
float UiDataStorageNodeProgressNumber::Progress() {
    const float fraction = UiDataStorageNodeProgress::Progress();
    if (UiDataStorageNodeNumberText* text = numberText.Get())
        text->SetNumber(lowValue + (highValue - lowValue) * std::clamp(fraction, 0.0f, 1.0f));
    return fraction;
}

void UiDataStorageNodeNumberCountProgress::Describe(
    Engine::TypeBuilder<UiDataStorageNodeNumberCountProgress>& type) {
    type.Field("numberCountText", &UiDataStorageNodeNumberCountProgress::numberCountText)
        .Field("minimumValue", &UiDataStorageNodeNumberCountProgress::minimumValue)
        .Field("maximumValue", &UiDataStorageNodeNumberCountProgress::maximumValue);
}

float UiDataStorageNodeNumberCountProgress::Progress() {
    const UiDataStorageNodeNumberCountText* count = numberCountText.Get();
    if (!count)
        return UiDataStorageNodeProgress::Progress();
    // Equal bounds would divide by zero below.
    if (minimumValue == maximumValue)
        return 0;
    // Uses the unrounded count, so progress also moves between whole numbers. From 50 to 150, a
    // count of 75 gives 0.25; bounds in falling order work too, as both differences change sign.
    const double t =
        (count->RawCurrentValue() - minimumValue) / (static_cast<double>(maximumValue) - minimumValue);
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

} // namespace Torvane::Ui
