#pragma once

#include "ui/binding/text/UiDataStorageNodeNumberText.h"

namespace Torvane::Ui {

/// A fraction for a progress bar, normally 0 to 1: game code sets it, and it reads `defaultValue`
/// while it is not set.
class UiDataStorageNodeProgress : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeProgress, UiDataStorageNode)
public:
    [[nodiscard]] virtual float Progress() {
        return progressValue.Assigned() ? progressValue.Value() : defaultValue;
    }
    virtual void SetProgress(float value) { progressValue.SetValue(value); }

    float defaultValue = 0;
    FloatValue progressValue;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeProgress>& type);
};

/// A fraction that also writes a number between two values into a number text each time it is
/// read, such as the units made so far towards the next milestone.
class UiDataStorageNodeProgressNumber : public UiDataStorageNodeProgress {
    VANTREL_TYPE(UiDataStorageNodeProgressNumber, UiDataStorageNodeProgress)
public:
    [[nodiscard]] float Progress() override;
    void SetRange(float low, float high) {
        lowValue = low;
        highValue = high;
    }

    Engine::Ref<UiDataStorageNodeNumberText> numberText;
    float lowValue = 0;
    float highValue = 1;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeProgressNumber>& type);
};

/// A fraction that follows a counting number between two values, so a bar fills as the number
/// rolls.
class UiDataStorageNodeNumberCountProgress : public UiDataStorageNodeProgress {
    VANTREL_TYPE(UiDataStorageNodeNumberCountProgress, UiDataStorageNodeProgress)
public:
    [[nodiscard]] float Progress() override;

    Engine::Ref<UiDataStorageNodeNumberCountText> numberCountText;
    float minimumValue = 0;
    float maximumValue = 1;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeNumberCountProgress>& type);
};

} // namespace Torvane::Ui
