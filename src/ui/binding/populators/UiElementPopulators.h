#pragma once

#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"
#include "ui/binding/populators/UiPopulator.h"

#include <memory>

namespace Engine {
class Canvas;
class Toggle;
class UiImage;
} // namespace Engine

namespace Torvane::Ui {

class TorvaneImage;

/// Switches a canvas (its own object's, else the nearest above it) off while its node is disabled,
/// and gives it the node's override-sorting flag and sort order. It observes the three values; an
/// unset one shows the canvas as it was at set-up. The canvas is switched off rather than its
/// object made inactive, so that a panel whose root canvas it hides keeps its own components live.
class UiCanvasPopulator : public UiPopulator {
    VANTREL_TYPE(UiCanvasPopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return canvasData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiCanvasPopulator>& type);
    void MakeValues();

    Engine::Ref<UiDataStorageNodeCanvas> canvasData;
    Engine::Ref<Engine::Canvas> canvas;
    std::unique_ptr<BooleanValue> disabledValue;
    std::unique_ptr<BooleanValue> overrideSortingValue;
    std::unique_ptr<IntegerValue> sortOrderValue;
    bool authoredDisabled = false;
    bool authoredOverride = false;
    int authoredOrder = 0;
};

/// Writes an image node's sprite, colour, visibility, material and fill amount into the image on its object,
/// a framework image when there is one, else an engine image. It refreshes when one of them is
/// set, changed or unset; an unset value shows the image as it was at set-up.
class UiImagePopulator : public UiPopulator {
    VANTREL_TYPE(UiImagePopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return imageData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiImagePopulator>& type);
    void MakeValues();

    Engine::Ref<UiDataStorageNodeImage> imageData;
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<TorvaneImage> torvaneImage;
    std::unique_ptr<StringValue> spriteValue;
    std::unique_ptr<ColourValue> colourValue;
    std::unique_ptr<BooleanValue> disabledValue;
    std::unique_ptr<ElementValue<std::shared_ptr<Engine::Material>>> materialValue;
    std::unique_ptr<FloatValue> fillAmountValue;
    std::string authoredSprite;
    Engine::Colour authoredColour;
    std::shared_ptr<Engine::Material> authoredMaterial;
    float authoredFill = 1;
    bool authoredShown = true;
};

} // namespace Torvane::Ui
