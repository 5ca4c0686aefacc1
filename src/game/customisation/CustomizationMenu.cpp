/*
 * Lets the player change the base's name, flag and uniform. Setup fills both skin lists and
 * listens to the input field, and each opening shows the saved values. A name is stored as soon as
 * its editing ends, while flag and uniform are stored only in Close, from the page each carousel
 * is on. The Set methods write to the profile first; the Refresh methods read it back and pass it
 * to the game manager.
 */
#include "game/customisation/CustomizationMenu.h"

#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Carousel.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/customisation/BaseCustomizationProfile.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/TopPanelColourChanger.h"
#include "game/world/manager/CustomizationData.h"
#include "game/world/manager/IdleGameManager.h"
#include "ui/widgets/images/TorvaneImage.h"

VANTREL_REGISTER(Game::CustomizationMenu)

namespace Game {

namespace {

constexpr const char* Sheet = "customization";

using MenuText::SetText;

// Boxes for every skin: the first shows skin 0, a copy beside it each further skin.
void FillBoxes(const Engine::Ref<Engine::RectTransform>& first,
               const std::vector<CustomizationData::Skin>& skins) {
    Engine::RectTransform* box = first.Get();
    if (!box || skins.empty())
        return;
    MenuImages::SetSprite(box->GetSceneObject().GetComponentInChildren<Torvane::Ui::TorvaneImage>(true),
                          skins.front().sprite);
    // Starts at 1 because the original box already shows skin 0. The copies are made in skin
    // order, since the page number is what Close stores as the flag or uniform. A box named "Box"
    // gets copies "Box 1", "Box 2" and so on. Earlier copies are not removed, so a list should be
    // filled once.
    for (std::size_t i = 1; i < skins.size(); ++i) {
        Engine::SceneObject& copy = Engine::Instantiate(box->GetSceneObject(), box->Parent());
        copy.SetName(box->GetSceneObject().Name() + " " + std::to_string(i));
        MenuImages::SetSprite(copy.GetComponentInChildren<Torvane::Ui::TorvaneImage>(true), skins[i].sprite);
    }
}

// A UTF-8 text's length in UTF-16 units: characters beyond the first plane take two.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a character whose first byte has already been
        // counted.
        if ((byte & 0xC0) == 0x80)
            continue;
        // A first byte from 0xF0 up opens a four-byte character, which UTF-16 writes as a pair.
        // The letter a, an é and one emoji give 1 + 1 + 2 = 4.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

void CustomizationMenu::Describe(Engine::TypeBuilder<CustomizationMenu>& type) {
    type.Field("baseNameText", &CustomizationMenu::baseNameText)
        .Field("inputField", &CustomizationMenu::inputField)
        .Field("customizationData", &CustomizationMenu::customizationData)
        .Field("flagListPositionCtrl", &CustomizationMenu::flagListPositionCtrl)
        .Field("flaglistBox", &CustomizationMenu::flaglistBox)
        .Field("soldierListPositionCtrl", &CustomizationMenu::soldierListPositionCtrl)
        .Field("soldierListBox", &CustomizationMenu::soldierListBox)
        .Field("baseNameEditText", &CustomizationMenu::baseNameEditText)
        .Field("uniformEditText", &CustomizationMenu::uniformEditText)
        .Field("flagEditText", &CustomizationMenu::flagEditText);
}

void CustomizationMenu::Setup(Template::IdleTemplateGameManager& gameManager) {
    GameMenu::Setup(gameManager);
    // Null when the manager is of another type; the menu then still opens, but shows the prompt
    // for a name and stores nothing.
    iGameManager = dynamic_cast<IdleGameManager*>(&gameManager);
    SetText(titleText, Localise("customization_title", Sheet));
    SetText(descriptionText, Localise("customization_description", Sheet));
    SetText(baseNameEditText, Localise("customization_base_name", Sheet));
    SetText(uniformEditText, Localise("customization_uniform", Sheet));
    SetText(flagEditText, Localise("customization_flag", Sheet));
    if (const CustomizationData* data = customizationData.Get()) {
        FillBoxes(flaglistBox, data->FlagSkins);
        FillBoxes(soldierListBox, data->SoldierSkins);
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->onSelect.Subscribe(Token(), [this] { InputFieldSelected(); });
        field->onEndEdit.Subscribe(Token(), [this](const std::string& name) { SetBaseName(name); });
    }
}

std::string CustomizationMenu::SavedNameOrPrompt() const {
    if (iGameManager) {
        const BaseCustomizationProfile& profile = iGameManager->GetBaseCustomizationProfile();
        if (profile.HasCustomName())
            return profile.CustomName();
    }
    return Localise("customization_base_name_enter", Sheet);
}

// The text is set without notifying, so showing a name does not count as the player's edit. The
// plain label is used only when there is no input field.
void CustomizationMenu::ShowName(const std::string& text) {
    if (Engine::InputField* field = inputField.Get())
        field->SetTextWithoutNotify(text);
    else
        SetText(baseNameText, text);
}

void CustomizationMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ChangeColour(topPanelColour);
    if (Torvane::Ui::TorvaneImage* image = topPanelImage.Get())
        image->SetColour(topPanelColour);
    if (Torvane::Ui::TorvaneImage* notch = topPanelNotchImage.Get())
        notch->SetColour(topPanelColour);
    // Comes before the manager test, so that the prompt appears even without one.
    ShowName(SavedNameOrPrompt());
    if (!iGameManager)
        return;
    const BaseCustomizationProfile& profile = iGameManager->GetBaseCustomizationProfile();
    // The saved number is used directly as the page, just as Close stores the page as the number.
    if (Engine::Carousel* flags = flagListPositionCtrl.Get())
        flags->SetActivePage(profile.CustomFlag());
    if (Engine::Carousel* uniforms = soldierListPositionCtrl.Get())
        uniforms->SetActivePage(profile.CustomUniform());
}

// Empties the field so that typing does not add to the prompt or the old name. Leaving it empty is
// harmless: SetBaseName rejects the empty text and shows the saved name or prompt again.
void CustomizationMenu::InputFieldSelected() {
    if (Engine::InputField* field = inputField.Get())
        field->SetTextWithoutNotify("");
}

bool CustomizationMenu::AcceptableName(const std::string& name) {
    const std::size_t length = Utf16Length(name);
    // Accepts 2 to 39 UTF-16 units: a single letter is too short, but a single emoji counts as two
    // and passes.
    return length >= 2 && length < 40;
}

void CustomizationMenu::SetBaseName(const std::string& name) {
    if (!iGameManager)
        return;
    // "null" is what an unnamed base reads as: storing it would be storing no name.
    if (AcceptableName(name) && name != BaseCustomizationProfile::NoName)
        iGameManager->GetBaseCustomizationProfile().SetCustomName(name);
    else
        ShowName(SavedNameOrPrompt());
    // Runs for a rejected name too; the profile then still holds the earlier one.
    iGameManager->UpdateBaseName();
}

void CustomizationMenu::RefreshBaseName() {
    if (iGameManager)
        iGameManager->UpdateBaseName();
}

void CustomizationMenu::SetFlag(int index) {
    if (!iGameManager)
        return;
    // Stored before the refresh, which takes the flag from the profile and not from this index.
    iGameManager->GetBaseCustomizationProfile().SetCustomFlag(index);
    RefreshFlag();
}

void CustomizationMenu::SetUniform(int index) {
    if (!iGameManager)
        return;
    iGameManager->GetBaseCustomizationProfile().SetCustomUniform(index);
    RefreshUniform();
}

void CustomizationMenu::RefreshFlag() {
    if (iGameManager)
        iGameManager->UpdateBaseFlag(iGameManager->GetBaseCustomizationProfile().CustomFlag());
}

void CustomizationMenu::RefreshUniform() {
    if (iGameManager)
        iGameManager->UpdateBaseUniform(iGameManager->GetBaseCustomizationProfile().CustomUniform());
}

// Stores the flag and uniform on every close, even when the player changed neither. The base class
// is told false whatever the caller passed.
void CustomizationMenu::Close(bool focusingOnBuilding) {
    (void)focusingOnBuilding;
    GameMenu::Close(false);
    // A menu without this carousel leaves the stored flag as it is; the same holds for the uniform
    // below.
    if (const Engine::Carousel* flags = flagListPositionCtrl.Get())
        SetFlag(flags->ActivePage());
    if (const Engine::Carousel* uniforms = soldierListPositionCtrl.Get())
        SetUniform(uniforms->ActivePage());
}

} // namespace Game
