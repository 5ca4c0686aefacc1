#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/widgets/text/TorvaneMeshText.h"

#include <cstdint>

namespace Torvane::Ui {

/// How a scaled text follows its reference rectangle.
enum class TextScaleMode : std::int32_t { Unscaled = 0, Width = 1, Height = 2 };

/// The scale of a reference rectangle against the size a text was designed for: its width or height
/// over `targetSize`; 1 without a reference or unscaled.
[[nodiscard]] float TextScale(const Engine::RectTransform* reference, TextScaleMode mode, float targetSize);

/// A framework text whose font sizes follow the width or height of a reference rectangle, applied
/// before each mesh is built: the sizes of automatic sizing rounded half to even, or the font size.
class ScaledMeshText : public TorvaneMeshText {
    VANTREL_TYPE(ScaledMeshText, TorvaneMeshText)
public:
    using Mode = TextScaleMode;

    [[nodiscard]] float Scale() const { return TextScale(referenceTransform.Get(), mode, targetSize); }
    void SetReference(Engine::RectTransform* reference, Mode scaleMode, float size);
    void SetTargetFontSizes(float size, float minimum, float maximum);
    [[nodiscard]] float TargetFontSize() const { return targetFontSize; }
    [[nodiscard]] float TargetFontMinimumSize() const { return targetFontMinimumSize; }
    [[nodiscard]] float TargetFontMaximumSize() const { return targetFontMaximumSize; }

    void OnCreated() override;
    void Rebuild() override;

private:
    static void Describe(Engine::TypeBuilder<ScaledMeshText>& type);
    [[nodiscard]] float StoredFloat(const char* field) const;

    Engine::Ref<Engine::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 1080;
    float targetFontSize = 0;
    float targetFontMinimumSize = 0;
    float targetFontMaximumSize = 0;
};

/// A text whose font size follows a reference rectangle, set after each layout calculation and
/// truncated to whole units.
class ScaledText : public Engine::TextLabel {
    VANTREL_TYPE(ScaledText, Engine::TextLabel)
public:
    using Mode = TextScaleMode;

    [[nodiscard]] float Scale() const { return TextScale(referenceTransform.Get(), mode, targetSize); }
    void SetReference(Engine::RectTransform* reference, Mode scaleMode, float size);
    void SetTargetFontSize(int size) { targetFontSize = size; }
    [[nodiscard]] int TargetFontSize() const { return targetFontSize; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

private:
    static void Describe(Engine::TypeBuilder<ScaledText>& type);
    void ApplyScale();

    Engine::Ref<Engine::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 1080;
    int targetFontSize = 40;
};

} // namespace Torvane::Ui
