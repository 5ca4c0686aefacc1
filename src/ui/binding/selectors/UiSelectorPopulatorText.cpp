/*
 * Shows one text out of several in a label, chosen by the selector's current state. Setup rejects
 * entries with no text node or one of the wrong kind, then records the label's own text, colour
 * and font as defaults. Initialise turns each entry into three values built from its node and
 * those defaults, and Refresh reads the values of the matching entry. Register exchanges the nodes
 * and has the values rebuilt. The derived classes supply the label, the accepted node kind and,
 * for the mesh texts, font and letter case.
 */
#include "ui/binding/selectors/UiSelectorPopulatorText.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/widgets/text/TorvaneMeshText.h"

VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorTextCommon)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorText)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorRawText)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorMeshTextCommon)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorMeshText)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorRawMeshText)

namespace Torvane::Ui {

void UiSelectorPopulatorTextCommon::State::Describe(Engine::RecordBuilder<State>& record) {
    record.Field("state", &State::state).Field("textData", &State::textData);
}

void UiSelectorPopulatorTextCommon::Describe(Engine::TypeBuilder<UiSelectorPopulatorTextCommon>& type) {
    type.Field("stateList", &UiSelectorPopulatorTextCommon::stateList);
}

bool UiSelectorPopulatorTextCommon::Setup() {
    if (!UiSelectorPopulator::Setup() || !Label())
        return false;
    for (const State& entry : stateList)
        if (!entry.textData || !Accepts(*entry.textData))
            return false; // every entry shows a text node of the kind
    // Read before Initialise, which passes these defaults to every value it builds, and before
    // Refresh overwrites the label they come from.
    const Engine::TextLabel& label = *Label();
    defaultText = label.Text();
    defaultColour = label.GetColour();
    defaultFont = label.FontName();
    Initialise();
    return true;
}

// Fills the three lists in the order of stateList, so index i in each belongs to stateList[i];
// Refresh relies on that. Clearing first lets Register call this again without doubling the lists.
void UiSelectorPopulatorTextCommon::Initialise() {
    texts.clear();
    colours.clear();
    fonts.clear();
    for (const State& entry : stateList) {
        UiDataStorageNodeRawText* node = entry.textData.Get();
        colours.push_back(std::make_unique<ColourValue>(node ? &node->colour : nullptr, node, defaultColour));
        fonts.push_back(std::make_unique<StringValue>(node ? &node->font : nullptr, node, defaultFont));
        texts.push_back(std::make_unique<StringValue>(node ? &node->text : nullptr, node, defaultText));
    }
}

void UiSelectorPopulatorTextCommon::Register(UiDataStorageNode& node) {
    UiSelectorPopulator::Register(node);
    for (State& entry : stateList) {
        if (!entry.textData)
            continue;
        // A copy, so the comparison keeps the entry's own identifier even after the assignment
        // below has replaced the node it was read from.
        const std::string identifier = entry.textData->Identifier();
        // Accepts is asked again here, so a replacement keeps the rule Setup enforced. With no
        // match the entry stays on its present node.
        for (const Engine::Ref<UiDataStorageNode>& reference : selectorData->referenceList)
            if (auto* text = dynamic_cast<UiDataStorageNodeRawText*>(reference.Get());
                text && Accepts(*text) && text->Identifier() == identifier)
                entry.textData = Engine::Ref<UiDataStorageNodeRawText>(text); // a later match wins
    }
    // The values were built from the former nodes' members, so they are built anew. Before set-up
    // the defaults are not yet read, and Setup will call Initialise itself.
    if (WasSetup())
        Initialise();
}

void UiSelectorPopulatorTextCommon::Refresh() {
    Engine::TextLabel* label = Label();
    if (!label)
        return;
    const std::string& state = StateString();
    const UiDataStorageNodeRawText* node = nullptr;
    const std::string* input = &defaultText;
    Engine::Colour colour = defaultColour;
    const std::string* font = &defaultFont;
    // The first entry with the state wins; a second one of the same state is not reached.
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i].state == state) {
            node = stateList[i].textData.Get();
            input = &texts[i]->Value();
            colour = colours[i]->Value();
            font = &fonts[i]->Value();
            break;
        }
    label->SetColour(colour);
    // An empty font name leaves the label's current font in place.
    if (ChangesFont() && !font->empty())
        label->SetFontName(*font);
    // The default text skips node formatting but still goes through Transform, so a mesh text's
    // letter case applies to it too.
    if (node)
        node->Format(*input, formatted);
    else
        formatted = *input;
    Transform(formatted);
    // Compared after Transform, so the label is written only when the finished string differs.
    if (formatted != label->Text())
        label->SetText(formatted);
}

bool UiSelectorPopulatorText::Accepts(const UiDataStorageNodeRawText& node) const {
    return dynamic_cast<const UiDataStorageNodeText*>(&node) != nullptr;
}

Engine::TextLabel* UiSelectorPopulatorText::Label() const {
    // The cast gives Target a mutable reference from a const method; the label is read only once
    // Target has succeeded.
    auto& field = const_cast<Engine::Ref<Engine::TextLabel>&>(text);
    return Target(field) ? field.Get() : nullptr;
}

void UiSelectorPopulatorText::Describe(Engine::TypeBuilder<UiSelectorPopulatorText>& type) {
    type.Field("text", &UiSelectorPopulatorText::text);
}

Engine::TextLabel* UiSelectorPopulatorRawText::Label() const {
    auto& field = const_cast<Engine::Ref<Engine::TextLabel>&>(text);
    return Target(field) ? field.Get() : nullptr;
}

void UiSelectorPopulatorRawText::Describe(Engine::TypeBuilder<UiSelectorPopulatorRawText>& type) {
    type.Field("text", &UiSelectorPopulatorRawText::text);
}

void UiSelectorPopulatorMeshTextCommon::Describe(
    Engine::TypeBuilder<UiSelectorPopulatorMeshTextCommon>& type) {
    type.Field("mode", &UiSelectorPopulatorMeshTextCommon::mode)
        .Field("text", &UiSelectorPopulatorMeshTextCommon::text);
}

Engine::TextLabel* UiSelectorPopulatorMeshTextCommon::Label() const {
    auto& field = const_cast<Engine::Ref<TorvaneMeshText>&>(text);
    return Target(field) ? field.Get() : nullptr;
}

// One name per entry in authored order; repeated states are kept.
std::vector<std::string> UiSelectorPopulatorMeshTextCommon::StateNameList() const {
    std::vector<std::string> names;
    for (const State& entry : StateList())
        names.push_back(entry.state);
    return names;
}

void UiSelectorPopulatorMeshTextCommon::Transform(std::string& shown) const { ApplyDisplayMode(mode, shown); }

bool UiSelectorPopulatorMeshText::Accepts(const UiDataStorageNodeRawText& node) const {
    return dynamic_cast<const UiDataStorageNodeText*>(&node) != nullptr;
}

} // namespace Torvane::Ui
