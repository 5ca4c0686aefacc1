#pragma once

#include "ui/binding/selectors/UiSelectorPopulator.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"
#include "ui/binding/text/UiTextCase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class TextLabel;
}

namespace Torvane::Ui {

class TorvaneMeshText;

/// Shows the text node of the current state's entry in a text, formatted by that node and in the
/// node's colour (the framework's texts also in its font); with no entry for the state, the text,
/// colour and font the element had at set-up. Every entry names its text node. When
/// the populator is bound to another selector (a copy made for a list), each entry takes the node
/// of the same identifier from that selector's reference list, so that it shows the copy's texts.
class UiSelectorPopulatorTextCommon : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorTextCommon, UiSelectorPopulator)
public:
    struct State {
        std::string state;
        Engine::Ref<UiDataStorageNodeRawText> textData;
        static void Describe(Engine::RecordBuilder<State>& record);
    };

    void Register(UiDataStorageNode& node) override;
    void Refresh() override;
    [[nodiscard]] const std::vector<State>& StateList() const { return stateList; }
    [[nodiscard]] const std::string& DefaultText() const { return defaultText; }
    [[nodiscard]] Engine::Colour DefaultColour() const { return defaultColour; }
    [[nodiscard]] const std::string& DefaultFont() const { return defaultFont; }

protected:
    bool Setup() override;
    /// Whether `node` is of the kind the entries take.
    [[nodiscard]] virtual bool Accepts(const UiDataStorageNodeRawText& node) const = 0;
    /// The text written to, or none.
    [[nodiscard]] virtual Engine::TextLabel* Label() const = 0;
    /// Changes the shown text as the kind asks (its letter case); nothing by default.
    virtual void Transform(std::string& text) const { (void)text; }
    /// Whether the entries' fonts are shown; the engine's texts keep theirs.
    [[nodiscard]] virtual bool ChangesFont() const { return false; }

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorTextCommon>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    void Initialise();

    std::vector<State> stateList;
    std::string defaultText;
    Engine::Colour defaultColour;
    std::string defaultFont;
    // One of each per entry.
    std::vector<std::unique_ptr<StringValue>> texts;
    std::vector<std::unique_ptr<ColourValue>> colours;
    std::vector<std::unique_ptr<StringValue>> fonts;
    std::string formatted;
};

/// A text selector whose entries are localised text nodes, shown in the engine's text.
class UiSelectorPopulatorText : public UiSelectorPopulatorTextCommon {
    VANTREL_TYPE(UiSelectorPopulatorText, UiSelectorPopulatorTextCommon)
protected:
    [[nodiscard]] bool Accepts(const UiDataStorageNodeRawText& node) const override;
    [[nodiscard]] Engine::TextLabel* Label() const override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorText>& type);
    Engine::Ref<Engine::TextLabel> text;
};

/// A text selector whose entries are plain text nodes, shown in the engine's text.
class UiSelectorPopulatorRawText : public UiSelectorPopulatorTextCommon {
    VANTREL_TYPE(UiSelectorPopulatorRawText, UiSelectorPopulatorTextCommon)
protected:
    [[nodiscard]] bool Accepts(const UiDataStorageNodeRawText&) const override { return true; }
    [[nodiscard]] Engine::TextLabel* Label() const override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorRawText>& type);
    Engine::Ref<Engine::TextLabel> text;
};

/// The framework's text as the target, with a letter case of its own.
class UiSelectorPopulatorMeshTextCommon : public UiSelectorPopulatorTextCommon {
    VANTREL_TYPE(UiSelectorPopulatorMeshTextCommon, UiSelectorPopulatorTextCommon)
public:
    using DisplayMode = UiTextDisplayMode;
    /// The entries' names, for authoring tools.
    [[nodiscard]] std::vector<std::string> StateNameList() const;

protected:
    [[nodiscard]] Engine::TextLabel* Label() const override;
    /// In the display mode's letter case; an InvalidOperationError naming a mode of no name.
    void Transform(std::string& text) const override;
    [[nodiscard]] bool ChangesFont() const override { return true; }

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorMeshTextCommon>& type);
    DisplayMode mode = DisplayMode::AsIs;
    Engine::Ref<TorvaneMeshText> text;
};

class UiSelectorPopulatorMeshText : public UiSelectorPopulatorMeshTextCommon {
    VANTREL_TYPE(UiSelectorPopulatorMeshText, UiSelectorPopulatorMeshTextCommon)
protected:
    [[nodiscard]] bool Accepts(const UiDataStorageNodeRawText& node) const override;
};

class UiSelectorPopulatorRawMeshText : public UiSelectorPopulatorMeshTextCommon {
    VANTREL_TYPE(UiSelectorPopulatorRawMeshText, UiSelectorPopulatorMeshTextCommon)
protected:
    [[nodiscard]] bool Accepts(const UiDataStorageNodeRawText&) const override { return true; }
};

} // namespace Torvane::Ui
