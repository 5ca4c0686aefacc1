#pragma once

#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"

#include <memory>

namespace Engine {
class UiImage;
}

namespace Torvane::Ui {

class ProgressBarScaler;
class TorvaneImage;

/// Shows a progress node's fraction as the fill of a progress bar, an image or a framework image
/// (any of them, together), optionally inverted and eased towards the fraction in one or both
/// directions.
class UiProgressPopulator : public UiPopulator {
    VANTREL_TYPE(UiProgressPopulator, UiPopulator)
public:
    enum class SmoothingDirection { Both = 0, Positive = 1, Negative = 2 };

    [[nodiscard]] UiDataStorageNode* Node() const override { return progressData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(progressData, node); }
    void Refresh() override;
    [[nodiscard]] float CurrentProgress() const { return currentProgress; }

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiProgressPopulator>& type);

    Engine::Ref<UiDataStorageNodeProgress> progressData;
    Engine::Ref<ProgressBarScaler> progressBar;
    Engine::Ref<Engine::UiImage> filledImage;
    Engine::Ref<TorvaneImage> filledTorvaneImage;
    bool inverted = false;
    float smoothing = 0; // the share of the distance left after a second
    SmoothingDirection smoothingDirection = SmoothingDirection::Both;
    float currentProgress = 0;
    std::unique_ptr<FloatValue> progress;
};

} // namespace Torvane::Ui
