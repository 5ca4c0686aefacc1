/*
 * Carries the text and look of a bound node into a label. Setup reads the label's authored look
 * and MakeValues turns it into defaults, so whatever the node leaves unset falls back to it;
 * binding another node later rebuilds those values. Refresh takes the change flags, applies
 * colour, font, style and size, and passes the text through Format, ModeFormat and SetText in that
 * order. The mesh and typewriter populators hook into these steps to reveal a text bit by bit,
 * while the scene text populator stands apart and writes its text on every refresh.
 */
#include "ui/binding/populators/UiTextPopulator.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/text/ScaledText.h"
#include "ui/widgets/text/TorvaneMeshText.h"

#include <cmath>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::UiTextPopulator)
VANTREL_REGISTER(Torvane::Ui::UiMeshTextPopulator)
VANTREL_REGISTER(Torvane::Ui::UiTypewriteTextPopulator)
VANTREL_REGISTER(Torvane::Ui::Ui3dTextPopulator)
VANTREL_ENUM(Torvane::Ui::UiMeshTextPopulator::RevealMode, None, Characters, Words, Ellipses)

namespace Torvane::Ui {

namespace {

// Smallest positive float, which makes the test on the delay timer practically a test for more
// than zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
constexpr float LastRevealStep = 99999; // from here on the reveal shows all and is no longer updated

} // namespace

void UiTextPopulator::Describe(Engine::TypeBuilder<UiTextPopulator>& type) {
    type.Field("textData", &UiTextPopulator::textData)
        .Field("text", &UiTextPopulator::text)
        .Field("mode", &UiTextPopulator::mode);
}

void UiTextPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(textData, node);
    // Null when the node is not a localised text, which switches off the language check in
    // Refresh.
    localisedData = Engine::Ref<UiDataStorageNodeText>(dynamic_cast<UiDataStorageNodeText*>(textData.Get()));
    if (textValue) // bound again after set-up: read the new node from now on
        MakeValues(textValue->Default());
}

// Needs a bound node, which it dereferences, and the authored fields, which Setup fills first. The
// call is virtual, so Setup and a later Register also rebuild the values that a derived class
// adds.
void UiTextPopulator::MakeValues(const std::string& authoredText) {
    UiDataStorageNodeRawText* node = textData.Get();
    const Engine::TextLabel* label = text.Get();
    textValue = std::make_unique<StringValue>(&node->text, node, authoredText);
    colourValue = std::make_unique<ColourValue>(&node->colour, node, authoredColour);
    fontValue = std::make_unique<StringValue>(&node->font, node, authoredFont);
    fontStyleValue = std::make_unique<ElementValue<Engine::FontStyle>>(
        &node->fontStyle, node, label ? label->GetFontStyle() : Engine::FontStyle::Normal);
    fontSizeValue = std::make_unique<FloatValue>(&node->fontSize, node, authoredSize);
    fontScaleValue = std::make_unique<FloatValue>(&node->fontScale, node, 1.0f);
}

bool UiTextPopulator::Setup() {
    if (!textData || !Target(text))
        return false;
    authoredColour = text->GetColour();
    authoredFont = text->FontName();
    // For a scaling text the authored size is the one it scales from, because ApplyFontSize writes
    // that size back.
    if (const auto* scaled = dynamic_cast<const ScaledText*>(text.Get()))
        authoredSize = static_cast<float>(scaled->TargetFontSize());
    else if (const auto* scaledMesh = dynamic_cast<const ScaledMeshText*>(text.Get()))
        authoredSize = scaledMesh->TargetFontSize();
    else
        authoredSize = text->FontSize();
    MakeValues(AuthoredText(*text));
    localisedData = Engine::Ref<UiDataStorageNodeText>(dynamic_cast<UiDataStorageNodeText*>(textData.Get()));
    return true;
}

std::string UiTextPopulator::AuthoredText(const Engine::TextLabel& label) const {
    // The panel shows a keyed label translated from the start; a localised node translates the
    // default itself, so it keeps the key and a change of language is not undone by its next refresh.
    if (const UiManager* manager = textData->Manager();
        manager && dynamic_cast<UiDataStorageNodeText*>(textData.Get()))
        if (std::string key = manager->AuthoredTextKey(label); !key.empty())
            return key;
    return label.Text();
}

// Cuts the fraction off: size 15 at scale 1.25 makes 18.75 and is set as 18. A scaling mesh text
// keeps its own minimum and maximum.
void UiTextPopulator::ApplyFontSize(Engine::TextLabel& label, float size) const {
    const float whole = std::trunc(size);
    label.SetFontSize(whole);
    if (auto* scaled = dynamic_cast<ScaledText*>(&label))
        scaled->SetTargetFontSize(static_cast<int>(whole));
    else if (auto* scaledMesh = dynamic_cast<ScaledMeshText*>(&label))
        scaledMesh->SetTargetFontSizes(whole, scaledMesh->TargetFontMinimumSize(),
                                       scaledMesh->TargetFontMaximumSize());
}

// Answers false because the engine's style has no part in the letter case, so the text need not be
// formatted again for it.
bool UiTextPopulator::RefreshFontStyle(Engine::TextLabel& label) {
    if (fontStyleValue->AcquireDataChanged())
        label.SetFontStyle(fontStyleValue->Value());
    return false;
}

void UiTextPopulator::SetText(const std::string& shown) {
    if (shown != text->Text())
        text->SetText(shown);
}

void UiTextPopulator::Refresh() {
    bool changed = textValue->AcquireDataChanged();
    if (const UiDataStorageNodeText* localised = localisedData.Get();
        localised && localised->LanguageGeneration() != shownLanguage) { // a new language translates again
        shownLanguage = localised->LanguageGeneration();
        changed = true;
    }
    const UiDataStorageNodeRawText* node = textData.Get();
    Engine::TextLabel* label = text.Get();
    if (!label || !node)
        return;
    if (colourValue->AcquireDataChanged())
        label->SetColour(colourValue->Value());
    if (fontValue->AcquireDataChanged() && !fontValue->Value().empty())
        label->SetFontName(fontValue->Value());
    // The call stands on the left so that an already changed text cannot short-circuit it and
    // leave a new style unapplied.
    changed = RefreshFontStyle(*label) || changed;
    const bool sized = fontSizeValue->AcquireDataChanged(); // both flags are taken every frame
    // A change of either factor applies the product of both. A label that sizes itself uses up the
    // flags all the same.
    if ((fontScaleValue->AcquireDataChanged() || sized) && !label->AutoSize())
        ApplyFontSize(*label, fontSizeValue->Value() * fontScaleValue->Value());
    if (!changed && !node->Dynamic())
        return;
    // The letter case comes after formatting, so it also covers what Format puts into the text.
    node->Format(textValue->Value(), formatted);
    ModeFormat(formatted);
    SetText(formatted);
}

void UiMeshTextPopulator::Describe(Engine::TypeBuilder<UiMeshTextPopulator>& type) {
    type.Field("displayMode", &UiMeshTextPopulator::displayMode)
        .Field("displayRate", &UiMeshTextPopulator::displayRate)
        .Field("displayDelay", &UiMeshTextPopulator::displayDelay);
}

// The base set-up runs first because it finds the label whose class is tested here; a label of
// another class fails the set-up.
bool UiMeshTextPopulator::Setup() {
    return UiTextPopulator::Setup() && dynamic_cast<TorvaneMeshText*>(Label()) != nullptr;
}

void UiMeshTextPopulator::MakeValues(const std::string& authoredText) {
    UiTextPopulator::MakeValues(authoredText);
    UiDataStorageNodeRawText* node = TextNode();
    const Engine::TextLabel* label = Label();
    // The label's own weight and slant are its flags of the same bits.
    const auto authored =
        static_cast<MeshTextFontStyle>(label ? label->GetFontStyle() : Engine::FontStyle::Normal);
    meshFontStyleValue =
        std::make_unique<ElementValue<MeshTextFontStyle>>(&node->meshFontStyle, node, authored);
}

bool UiMeshTextPopulator::RefreshFontStyle(Engine::TextLabel& label) {
    if (!meshFontStyleValue->AcquireDataChanged())
        return false;
    // Kept for ModeFormat, which runs later in the same refresh. Answering true gets the text
    // formatted again even when only the style has changed.
    shownStyles = meshFontStyleValue->Value();
    label.SetFontStyle(FaceOf(shownStyles));
    return true;
}

void UiMeshTextPopulator::ModeFormat(std::string& shown) const {
    // The style's letter case is applied over that of `mode` and so has the last word; with both
    // flags set, upper case wins.
    UiTextPopulator::ModeFormat(shown);
    if (HasStyle(shownStyles, MeshTextFontStyle::UpperCase))
        ApplyDisplayMode(DisplayMode::UpperCase, shown);
    else if (HasStyle(shownStyles, MeshTextFontStyle::LowerCase))
        ApplyDisplayMode(DisplayMode::LowerCase, shown);
}

void UiMeshTextPopulator::Refresh() {
    // Goes before the base refresh, so a text set in this frame starts with its whole delay and a
    // count of 0.
    AdvanceReveal();
    UiTextPopulator::Refresh();
}

void UiMeshTextPopulator::SetText(const std::string& shown) {
    if (displayMode == RevealMode::None) {
        UiTextPopulator::SetText(shown);
        return;
    }
    revealed.assign(shown);
    if (displayMode == RevealMode::Ellipses)
        revealed += "...";
    Engine::TextLabel& label = *Label();
    // The dots are part of this comparison because the label holds them too; without them the same
    // text would restart its reveal each time.
    if (revealed == label.Text())
        return;
    displayTimer = displayDelay;
    displayCount = 0;
    label.SetText(revealed);
    // Hides the new text at once instead of on the next refresh. It follows SetText because the
    // dots are counted from the label's metrics.
    ApplyVisibleCount();
}

void UiMeshTextPopulator::AdvanceReveal() {
    if (displayMode == RevealMode::None)
        return;
    const UiManager* manager = TextNode() ? TextNode()->Manager() : nullptr;
    const float step = manager ? manager->DeltaTime() : 0;
    // Time that overruns the delay is dropped: with 0.01 seconds left and a step of 0.05, counting
    // starts on the next refresh, where 0.05 at a rate of 20 adds 1. Without a manager the step is
    // 0 and the reveal stands still.
    if (displayTimer > Epsilon)
        displayTimer -= step;
    else
        displayCount += step * displayRate;
    if (displayCount < LastRevealStep)
        ApplyVisibleCount();
}

void UiMeshTextPopulator::ApplyVisibleCount() {
    Engine::TextLabel* label = Label();
    if (!label)
        return;
    // Rounding up brings in a step as soon as it begins: a count of 0 gives 0, 0.2 gives 1 and 1.2
    // gives 2.
    const int steps = static_cast<int>(std::ceil(displayCount));
    switch (displayMode) {
    case RevealMode::None:
        return;
    case RevealMode::Characters:
        label->SetVisibleCharacters(steps);
        return;
    case RevealMode::Words:
        label->SetVisibleWords(steps);
        return;
    case RevealMode::Ellipses: {
        // The whole text but the last two, one or no dots: one, two, three dots in turn.
        const int hidden = 2 - steps % 3;
        // With "Load..." and its 7 characters, step 0 shows 5, step 1 shows 6, step 2 shows 7 and
        // step 3 is back at 5. The floor of 0 covers a label with fewer characters than are to be
        // hidden.
        label->SetVisibleCharacters(std::max(label->Metrics().characterCount - hidden, 0));
        return;
    }
    }
}

void UiTypewriteTextPopulator::Describe(Engine::TypeBuilder<UiTypewriteTextPopulator>& type) {
    type.Field("letterPause", &UiTypewriteTextPopulator::letterPause);
}

void UiTypewriteTextPopulator::SetText(const std::string& shown) {
    Engine::TextLabel& label = *Label();
    if (shown.empty()) {
        reveal.reset();
        label.SetText(shown);
        return;
    }
    // Compared with the reveal's full text, as the label holds only the part typed so far.
    if (reveal && reveal->FullText() == shown)
        return; // the same text types on undisturbed
    // `letterPause` is passed only when a reveal is created, so a changed pause is not handed over
    // until an empty text has dropped the old reveal.
    if (reveal)
        reveal->Restart(shown);
    else
        reveal.emplace(shown, letterPause).Restart();
    label.SetText(reveal->Text());
}

// The base goes first as it may start a new text, which then gets this frame's time at once. The
// pace follows the application's frame time, not the manager's DeltaTime that the mesh reveal
// uses.
void UiTypewriteTextPopulator::Refresh() {
    UiTextPopulator::Refresh();
    Engine::TextLabel* label = Label();
    if (!label || !reveal || reveal->Complete())
        return;
    reveal->Update(static_cast<float>(App().GetTime().deltaTime));
    label->SetText(reveal->Text());
}

void Ui3dTextPopulator::Describe(Engine::TypeBuilder<Ui3dTextPopulator>& type) {
    type.Field("textData", &Ui3dTextPopulator::textData).Field("textMesh", &Ui3dTextPopulator::textMesh);
}

void Ui3dTextPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(textData, node);
    // Hands the authored text on as the default, since by now the label may show the previous
    // node's text.
    if (textValue)
        textValue = std::make_unique<StringValue>(&textData->text, textData.Get(), textValue->Default());
}

bool Ui3dTextPopulator::Setup() {
    if (!textData || !Target(textMesh))
        return false;
    textValue = std::make_unique<StringValue>(&textData->text, textData.Get(), textMesh->Text());
    return true;
}

void Ui3dTextPopulator::Refresh() {
    const UiDataStorageNodeRawText* node = textData.Get();
    Engine::TextLabel* label = textMesh.Get();
    if (!node || !label)
        return;
    // Formatted without asking for a change flag, so a text that rolls on its own needs no case of
    // its own here.
    node->Format(textValue->Value(), formatted);
    label->SetText(formatted); // the label lays out again only when the text differs
}

} // namespace Torvane::Ui
