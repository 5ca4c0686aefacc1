#pragma once

#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"
#include "ui/binding/text/UiTextCase.h"
#include "ui/widgets/text/AnimationTypewrite.h"

#include <optional>

namespace Torvane::Ui {

class TorvaneMeshText;

/// Writes a text node of any kind (texts, numbers, versions) into the text label on its object,
/// formatted by the node and put in the letter case of `mode`, in the node's colour, font, style and
/// size (times its scale) where those are set; the label's own text and style are the authored
/// look. Kinds whose text rolls on its own are formatted every frame, the others when their text
/// changes. A label that sizes itself keeps its sizes; a scaling text takes the size it scales from.
class UiTextPopulator : public UiPopulator {
    VANTREL_TYPE(UiTextPopulator, UiPopulator)
public:
    using DisplayMode = UiTextDisplayMode;

    [[nodiscard]] UiDataStorageNode* Node() const override { return textData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;
    /// Creates the element values, each with the label's present value as its default.
    virtual void MakeValues(const std::string& authoredText);
    /// Writes the text to show; the engine's text writes it when it differs from the label's.
    virtual void SetText(const std::string& shown);
    /// Gives the label the node's style; answers whether the letter case of the text changed with it.
    virtual bool RefreshFontStyle(Engine::TextLabel& label);
    /// Puts the text to show in its letter case.
    virtual void ModeFormat(std::string& shown) const { ApplyDisplayMode(mode, shown); }
    [[nodiscard]] Engine::TextLabel* Label() const { return text.Get(); }
    [[nodiscard]] UiDataStorageNodeRawText* TextNode() const { return textData.Get(); }

private:
    static void Describe(Engine::TypeBuilder<UiTextPopulator>& type);
    /// Size times scale, in whole units; a scaling text takes it as the size it scales from.
    void ApplyFontSize(Engine::TextLabel& label, float size) const;
    /// The label's text as authored, which for a keyed label is its key.
    [[nodiscard]] std::string AuthoredText(const Engine::TextLabel& label) const;

    Engine::Ref<UiDataStorageNodeRawText> textData;
    Engine::Ref<Engine::TextLabel> text;
    DisplayMode mode = DisplayMode::AsIs;
    std::string formatted;

    std::unique_ptr<StringValue> textValue;
    // The node's style; the label's own while the node's is unset.
    std::unique_ptr<ColourValue> colourValue;
    std::unique_ptr<StringValue> fontValue;
    std::unique_ptr<ElementValue<Engine::FontStyle>> fontStyleValue;
    std::unique_ptr<FloatValue> fontSizeValue;
    std::unique_ptr<FloatValue> fontScaleValue;
    Engine::Colour authoredColour;
    std::string authoredFont;
    float authoredSize = 0;
    Engine::Ref<UiDataStorageNodeText> localisedData;
    int shownLanguage = 0;
};

/// A text populator for the framework's text, which takes the node's `meshFontStyle` (weight, slant
/// and letter case) and can reveal each new text: by characters or words at `displayRate` a second,
/// or with "..." appended whose dots come one, two, three in turn, after `displayDelay` seconds of
/// UI time. Setting the same text again does not restart the reveal.
class UiMeshTextPopulator : public UiTextPopulator {
    VANTREL_TYPE(UiMeshTextPopulator, UiTextPopulator)
public:
    enum class RevealMode : std::uint8_t { None = 0, Characters = 1, Words = 2, Ellipses = 3 };

    void Refresh() override;

protected:
    bool Setup() override;
    void MakeValues(const std::string& authoredText) override;
    void SetText(const std::string& shown) override;
    bool RefreshFontStyle(Engine::TextLabel& label) override;
    void ModeFormat(std::string& shown) const override;

private:
    static void Describe(Engine::TypeBuilder<UiMeshTextPopulator>& type);
    void AdvanceReveal();
    void ApplyVisibleCount();

    RevealMode displayMode = RevealMode::None;
    float displayRate = 20; // steps a second
    float displayDelay = 0; // seconds
    float displayTimer = 0;
    float displayCount = 0;
    std::string revealed;
    std::unique_ptr<ElementValue<MeshTextFontStyle>> meshFontStyleValue;
    MeshTextFontStyle shownStyles = MeshTextFontStyle::Normal;
};

/// An engine text populator that types each new text out one character at a time, `letterPause`
/// seconds apart (a negative pause shows it at once); an unchanged text goes on being typed.
class UiTypewriteTextPopulator : public UiTextPopulator {
    VANTREL_TYPE(UiTypewriteTextPopulator, UiTextPopulator)
public:
    void Refresh() override;

protected:
    void SetText(const std::string& shown) override;

private:
    static void Describe(Engine::TypeBuilder<UiTypewriteTextPopulator>& type);

    float letterPause = 0.05f;
    std::optional<AnimationTypewrite> reveal;
};

/// Writes a text node into a text that stands in the scene (a label under a world-space canvas),
/// formatted by the node, every frame and without styles: the text keeps its authored look.
class Ui3dTextPopulator : public UiPopulator {
    VANTREL_TYPE(Ui3dTextPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return textData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<Ui3dTextPopulator>& type);

    Engine::Ref<UiDataStorageNodeRawText> textData;
    Engine::Ref<Engine::TextLabel> textMesh;
    std::unique_ptr<StringValue> textValue;
    std::string formatted;
};

} // namespace Torvane::Ui
