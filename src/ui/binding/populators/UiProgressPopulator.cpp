/*
 * Eases a stored fraction towards a progress node's fraction and writes it to the fill targets
 * that are bound. Setup takes the starting fraction from a target, and each Refresh moves it on by
 * the frame's time. The result of one Refresh is the starting point of the next.
 */
#include "ui/binding/populators/UiProgressPopulator.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/images/ProgressBarScaler.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::Ui::UiProgressPopulator)
VANTREL_ENUM(Torvane::Ui::UiProgressPopulator::SmoothingDirection, Both, Positive, Negative)

namespace Torvane::Ui {

void UiProgressPopulator::Describe(Engine::TypeBuilder<UiProgressPopulator>& type) {
    type.Field("progressData", &UiProgressPopulator::progressData)
        .Field("progressBar", &UiProgressPopulator::progressBar)
        .Field("filledImage", &UiProgressPopulator::filledImage)
        .Field("filledTorvaneImage", &UiProgressPopulator::filledTorvaneImage)
        .Field("inverted", &UiProgressPopulator::inverted)
        .Field("smoothing", &UiProgressPopulator::smoothing)
        .Field("smoothingDirection", &UiProgressPopulator::smoothingDirection);
}

bool UiProgressPopulator::Setup() {
    // One target is enough, but with none of them, or without a node, the populator stays inert.
    if (!progressData || (!progressBar && !filledImage && !filledTorvaneImage))
        return false;
    // The first target present, in this order, gives the starting fraction, so easing sets out
    // from the authored fill rather than from zero.
    if (const ProgressBarScaler* bar = progressBar.Get())
        currentProgress = bar->Progress();
    else if (const Engine::UiImage* image = filledImage.Get())
        currentProgress = image->FillAmount();
    else
        currentProgress = filledTorvaneImage->FillAmount();
    progress =
        std::make_unique<FloatValue>(&progressData->progressValue, progressData.Get(), currentProgress);
    return true;
}

void UiProgressPopulator::Refresh() {
    UiDataStorageNodeProgress* node = progressData.Get();
    if (!node)
        return;
    float value = node->Progress();
    if (inverted)
        value = 1 - value;
    // Direction is judged after inversion, so it describes the visible fill and not the node's own
    // fraction.
    const bool rising = value - currentProgress >= 0;
    const bool smoothed = smoothing > 0 && (smoothingDirection == SmoothingDirection::Both ||
                                            (rising && smoothingDirection == SmoothingDirection::Positive) ||
                                            (!rising && smoothingDirection == SmoothingDirection::Negative));
    if (smoothed) {
        // The power makes easing independent of the frame rate. With smoothing 0.25 and a frame of
        // 0.5 seconds, kept is 0.5 and half the distance is covered; two such frames leave 0.25.
        // The clamp holds the fill still if smoothing is above 1.
        const float kept = std::pow(smoothing, static_cast<float>(App().GetTime().deltaTime));
        currentProgress += (value - currentProgress) * std::clamp(1 - kept, 0.0f, 1.0f);
    } else {
        currentProgress = value;
    }
    if (ProgressBarScaler* bar = progressBar.Get())
        bar->SetProgress(currentProgress);
    if (Engine::UiImage* image = filledImage.Get())
        image->SetFillAmount(currentProgress);
    if (TorvaneImage* image = filledTorvaneImage.Get())
        image->SetFillAmount(currentProgress);
}

} // namespace Torvane::Ui
